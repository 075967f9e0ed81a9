#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace trelvix::fuzz {

// A worked-out position as the itinéraire must hold it, written again with printf: 7 decimals
// in 10 and 11 bytes, "-" before a negative value, "+" before a longitude that is not, and no
// "-" on a value written as a zero ("00.0000000,+000.0000000").
inline std::string position_ecrite(double latitude, double longitude) {
    auto avec_signe = [](double valeur, int largeur, const char* positif) {
        char chiffres[48];
        std::snprintf(chiffres, sizeof chiffres, "%0*.7f", largeur, std::fabs(valeur));
        const bool zero =
            std::string_view(chiffres).find_first_not_of("0.") == std::string_view::npos;
        return std::string(valeur < 0 && !zero ? "-" : positif) + chiffres;
    };
    return avec_signe(latitude, 10, "") + "," + avec_signe(longitude, 11, "+");
}

}  // namespace trelvix::fuzz
