#pragma once

#include <string>
#include <string_view>

namespace trelvix::cli {

// `nom` as it may be printed in a message line: each control byte (0x00 to 0x1F, 0x7F) and
// each control character U+0080 to U+009F (UTF-8 C2 80 to C2 9F) shown as "\xHH" per byte,
// so that no name can end a line or drive the terminal.
std::string nom_affichable(std::string_view nom);

// The name a track is reported under: "entrée standard" for standard input ("-"), else its
// path as nom_affichable shows it.
std::string nom_trace(std::string_view entree);

}  // namespace trelvix::cli
