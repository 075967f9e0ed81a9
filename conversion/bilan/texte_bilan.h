#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/bilan/bilan.h"

namespace trelvix {

// The summary as the user reads it, one line in French, its parts in this order and each left
// out when it cannot be known:
//     trace.gpx : 3,09 km ; D+ 475 m ; D- 470 m ; altitude 1 877 à 2 352 m ; 2 h 13 min ;
//     400 étapes ; 2 traces réunies
// `nom`: the track's file name as shown to the user.
std::string texte_bilan(std::string_view nom, const bilan& b);

// The summary's figures, for what is shown beside it: 1234567 as "1 234 567"; a distance in
// metres as kilometres with two decimals and a decimal comma, 3094 as "3,09 km".
std::string texte_entier(std::int64_t valeur);
std::string texte_distance_km(double metres);

}  // namespace trelvix
