#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace trelvix {

// Tells whether a status text (UTF-8) fits in the status line's room, as the window measures
// it with its own font.
using tient_statut = std::function<bool(std::string_view)>;

// `statut` as the status line shows it: whole when it fits; otherwise its longest start that
// fits once followed by "…", cut between characters, blanks and ";" before the cut dropped
// ("…" alone when nothing else fits).
std::string statut_ajuste(std::string_view statut, const tient_statut& tient);

}  // namespace trelvix
