#pragma once

#include <string>

#include "conversion/lecture/bilan_lecture.h"

namespace trelvix {

// The preview's texts, in French.

// What the track holds that the itinéraire will not, from what the reader told:
// "Non repris : 2 points de passage ; 1 route ; 3 points sans position ; 1 ligne non
// reconnue"; empty when there is nothing.
std::string texte_non_repris(const bilan_lecture& lecture);

// A length on the scale bar, a round number of metres: "500 m", "2 km", "1 000 km".
std::string texte_longueur(double metres);
// A distance on the profile's axis: "3,09 km".
std::string texte_kilometres(double metres);
// An altitude on the profile's axis, to the metre: "1 877 m".
std::string texte_altitude(double metres);
// A corner of the outline in degrees, five decimals: "50,79087° N 4,40497° E".
std::string texte_coordonnees(double latitude, double longitude);

// The summary's label, its access letter after "&".
inline constexpr std::string_view texte_etiquette_resume = "&Bilan :";
inline constexpr std::string_view texte_sans_point = "Aucun point de trace";
inline constexpr std::string_view texte_sans_proj = "Tracé impossible : bibliothèque PROJ absente";

}  // namespace trelvix
