#pragma once

#include <cstddef>
#include <string_view>

namespace trelvix {

// The ending of an itinéraire file's name, wherever the program makes one.
inline constexpr std::string_view extension_itineraire = ".rdn";
// The ending of a GPX file's name, the one the programs make and the one, in any case, that
// makes an output a GPX.
inline constexpr std::string_view extension_gpx = ".gpx";

// Whether the name ends in `extension` (".rdn", ".gpx"), in any case.
inline bool finit_par_extension(std::string_view chemin, std::string_view extension) {
    if (chemin.size() < extension.size()) return false;
    const std::string_view fin = chemin.substr(chemin.size() - extension.size());
    for (std::size_t k = 0; k < fin.size(); ++k) {
        char c = fin[k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != extension[k]) return false;
    }
    return true;
}

// Whether the output's name ends in ".gpx", in any case.
inline bool nom_gpx(std::string_view chemin) {
    return finit_par_extension(chemin, extension_gpx);
}

}  // namespace trelvix
