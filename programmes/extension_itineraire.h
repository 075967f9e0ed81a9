#pragma once

#include <cstddef>
#include <string_view>

namespace trelvix {

// The ending of an itinéraire file's name, wherever the program makes one.
inline constexpr std::string_view extension_itineraire = ".rdn";
// The ending of a GPX file's name, the one the programs make and the one, in any case, that
// makes an output a GPX.
inline constexpr std::string_view extension_gpx = ".gpx";

// Whether the output's name ends in ".gpx", in any case.
inline bool nom_gpx(std::string_view chemin) {
    if (chemin.size() < extension_gpx.size()) return false;
    const std::string_view fin = chemin.substr(chemin.size() - extension_gpx.size());
    for (std::size_t k = 0; k < fin.size(); ++k) {
        char c = fin[k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != extension_gpx[k]) return false;
    }
    return true;
}

}  // namespace trelvix
