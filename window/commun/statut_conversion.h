#pragma once

#include <string>
#include <string_view>

#include "conversion/lecture/bilan_lecture.h"
#include "window/commun/statut_ajuste.h"

namespace trelvix {

// The status line after a conversion: "Conversion terminée" alone when the reader has
// nothing to report; otherwise followed by what it could not read, in as few words as the
// status line holds ("Conversion terminée ; 3 lignes non reconnues : 11, 12, 15"): no step
// written ("aucun point de trace"), PROJ missing for grids and datums, the first line naming
// an unknown datum, the points left out, and how many positions were not recognised with the
// first line numbers that fit (within 64 characters and in the room `tient` measures; the
// count alone when not even the first fits). Cut by statut_ajuste when it still does not fit.
// With `non_allegee`, a thinning asked could not be done for want of PROJ ("sans PROJ, trace
// non allégée"): every step was written.
std::string statut_conversion(const bilan_lecture& bilan, const tient_statut& tient,
                              bool non_allegee = false);

// Shows `statut` as the window's status line would, with the report made from `bilan` (and
// `non_allegee`) when it is the finished conversion's text.
std::string statut_a_montrer(std::string_view statut, const bilan_lecture& bilan,
                             const tient_statut& tient, bool non_allegee = false);

}  // namespace trelvix
