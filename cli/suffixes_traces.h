#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trelvix::cli {

// A track's name as a piece of a file name, the same on every system: each control character
// (0x00 to 0x1F, 0x7F, U+0080 to U+009F), each byte that is no part of valid UTF-8 and each of
// / \ : * ? " < > | becomes "_"; blanks and dots around are dropped ("..", " . " give
// nothing: no name).
std::string nom_de_fichier_sur(std::string_view nom);

// What tells the itinéraires of a file's tracks apart (nom_avec_suffixe, nom_sortie.h): with
// `par_noms` (a batch), each track's name made safe; else, or when a track has no name or its
// name is an earlier one's (letters compared in either case, for the disks that ignore case),
// its number from 1. A number an earlier track's name already took gets "-2", "-3" ... after
// it. No two are the same.
std::vector<std::string> suffixes_traces(std::span<const std::string_view> noms, bool par_noms);

}  // namespace trelvix::cli
