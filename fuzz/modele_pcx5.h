#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trelvix::fuzz {

// What a track must give, worked out again from its bytes in the plainest way, apart from
// the program's own reader and writer, so the two can be compared.

// Lines whose first byte is "T": CR bytes are dropped, LF ends a line, Ctrl-Z ends the file.
int compter_lignes_T(std::string_view octets);

// The text of every position of the itinéraire, in order, as an XML reader gives it back
// (entities undone), still in windows-1252: one per "T" line, or when there is none, one per
// recognised "W" line after an "R" line. Positions worked out through geodesy (UTM, UPS,
// another datum) are computed by PROJ here too, from definitions written again.
std::vector<std::string> positions_attendues(std::string_view octets);

// The altitude of each of those steps as --altitudes writes it ("416.0", "-12.5"), or nothing:
// on a "T" line, from the words before its last ";track", the first that is a date
// ("29-JUN-04") or a month's name and a day ("Aug 31") decides: after a date and a time
// ("14:02:18"), the next word (past one letter that is no digit) read as a decimal, "-9999"
// none; routes have none.
std::vector<std::string> altitudes_attendues(std::string_view octets);

// An altitude's text as the reader takes it, a decimal with blanks around, in metres, written
// as --altitudes writes it; nothing when it is none.
std::string altitude_ecrite(const std::string& texte);

}  // namespace trelvix::fuzz
