#pragma once

#include <string>
#include <string_view>

#include "programmes/extension_itineraire.h"

namespace trelvix {

inline constexpr std::string_view suffixe_IGN = extension_itineraire;

// The itinéraire's path for the name the save dialog keeps: the name as it stands when it
// already ends with ".rdn", in any case, else the name followed by ".rdn" (an empty name gives
// ".rdn").
std::string chemin_avec_suffixe(std::string_view nom);

}  // namespace trelvix
