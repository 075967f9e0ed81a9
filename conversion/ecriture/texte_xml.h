#pragma once

#include <string>
#include <string_view>

namespace trelvix {

// A text of the track (a name, a comment) as the character data of a UTF-8 XML document: kept
// as it stands when it is valid UTF-8 (a character cut at its end left out), else each byte
// read as windows-1252 (the PCX5 files' own); "&", "<" and ">" escaped; control characters
// other than tabs (C0, DEL and C1), U+FFFE and U+FFFF, and the bytes windows-1252 has no
// character for, left out.
std::string texte_xml(std::string_view texte);

}  // namespace trelvix
