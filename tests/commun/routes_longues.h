#pragma once

#include <cstdio>
#include <string>

namespace trelvix::essais {

// A routes file in the layout of tests/conversion/traces/route.txt (no track point, one route)
// of `nombre` route points, all different: past 16,384 of them, the points wait in a file of
// the system's temporary folder until the end of the track.
inline std::string routes_longues(int nombre) {
    std::string piste =
        "H  SOFTWARE NAME & VERSION\r\nI  PCX5 2.09\r\n\r\nH  COORDINATE SYSTEM\r\n"
        "U  LAT LON DEG\r\n\r\nR  01 TOSCANE\r\n\r\n";
    for (int i = 0; i < nombre; ++i) {
        char ligne[128];
        std::snprintf(ligne, sizeof ligne,
                      "W  P%05d +43.%07d +011.1877604 13-AUG-00 16:35:28 -9999 SAN CASCIANO\r\n",
                      i % 100000, i);
        piste += ligne;
    }
    return piste;
}

}  // namespace trelvix::essais
