#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include "conversion/amincissement.h"
#include "conversion/lecture/bilan_lecture.h"

namespace trelvix::cli {

// Tells on `erreurs` what the reader could not read in the track `nom_trace`: that PROJ was
// missing when a grid or another datum needed it ("trace.txt : bibliothèque PROJ absente,
// grilles et datums non convertis"); the first line
// naming a datum it does not know ("trace.txt:1 : datum inconnu "Tokyo", positions recopiées
// sans changement de datum"), once; each track
// point whose position was not recognised ("trace.txt:12 : position non reconnue, recopiée
// telle quelle"), the first ten only, then their number when there are more; each GPX point
// left out for want of a usable position ("trace.gpx:12 : point sans position utilisable,
// ignoré"), the first ten only, then their number; and
// "aucun point de trace ni de route" when the itinéraire is empty, after `prefixe_vide`.
void afficher_bilan_lecture(std::string_view nom_trace, const bilan_lecture& bilan,
                            std::string_view prefixe_vide, std::ostream& erreurs);

// Tells on `erreurs` that the track `nom_trace` could not be thinned for want of PROJ
// ("trace.txt : bibliothèque PROJ absente, trace non allégée"), when `aminci` was asked for and
// found PROJ missing; nothing otherwise.
void afficher_amincissement(std::string_view nom_trace, const std::optional<amincissement>& aminci,
                            std::ostream& erreurs);

}  // namespace trelvix::cli
