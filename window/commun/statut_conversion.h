#pragma once

#include <string>
#include <string_view>

#include "lecture/bilan_lecture.h"

namespace trelvix {

// The status line after a conversion: "Conversion terminée" alone when the reader has
// nothing to report; otherwise followed by what it could not read, in as few words as the
// status line holds ("Conversion terminée ; 3 lignes non reconnues : 11, 12, 15"): PROJ
// missing for grids and datums, the first line naming an unknown datum, and how many
// positions were not recognised with the first line numbers that fit.
std::string statut_conversion(const bilan_lecture& bilan);

// Shows `statut` as the window's status line would, with the report made from `bilan` when
// it is the finished conversion's text.
std::string statut_a_montrer(std::string_view statut, const bilan_lecture& bilan);

}  // namespace trelvix
