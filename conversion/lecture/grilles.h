#pragma once

#include <optional>

#include "conversion/lecture/champs_ligne.h"

namespace trelvix {

// A UTM or UPS position ("15S 0345695 4312736", after "U  UTM UPS"): zones 1 to 60 with bands
// C to X (south below N), UPS zones A, B (south) and Y, Z (north) with no number, easting and
// northing in metres.
struct position_grille {
    int zone = 0;  // 0 for UPS
    bool sud = false;
    double est = 0;
    double nord = 0;
};

// The grid position of a line's first three words, when they are one; geodesy then makes it
// a latitude and a longitude.
std::optional<position_grille> lire_grille(const champs_ligne& champs);

}  // namespace trelvix
