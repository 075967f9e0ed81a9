#pragma once

#include <string_view>

namespace trelvix {

// The ending of an itinéraire file's name, wherever the program makes one.
inline constexpr std::string_view extension_itineraire = ".rdn";

}  // namespace trelvix
