#pragma once

#include <string>
#include <string_view>

#include "programmes/extension_itineraire.h"

namespace trelvix {

inline constexpr std::string_view suffixe_IGN = extension_itineraire;
inline constexpr std::string_view suffixe_GPX = extension_gpx;

// The output's path for the name the save dialog keeps: the name as it stands when it already
// ends with `suffixe` (".rdn" for an itinéraire, ".gpx" for a GPX), in any case, else the name
// followed by it (an empty name gives the suffix alone).
std::string chemin_avec_suffixe(std::string_view nom, std::string_view suffixe = suffixe_IGN);

}  // namespace trelvix
