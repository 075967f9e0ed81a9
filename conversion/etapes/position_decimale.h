#pragma once

#include <cstddef>
#include <string_view>

#include "conversion/etapes/etape.h"

namespace trelvix {

// A step's position as decimal degrees, each with 7 digits after the point, no padding before
// it and no "+" ("47.8563380", "-8.0283022"), derived from the step's texts as they stand: a
// text of digits with an optional point, its sign from the step's mark or from its own first
// byte. Fewer decimals are completed with zeros, more are rounded to the nearest. A zero gets no
// "-"; the longitude 180 is written -180, the same meridian.
struct position_decimale {
    char latitude[16];
    std::size_t longueur_latitude = 0;
    char longitude[16];
    std::size_t longueur_longitude = 0;

    std::string_view texte_latitude() const { return {latitude, longueur_latitude}; }
    std::string_view texte_longitude() const { return {longitude, longueur_longitude}; }
};

// The step's position in `position`; false when its texts make no decimal position on the
// globe (a line copied as it stood, a latitude past 90 or a longitude past 180).
bool lire_position_decimale(const Etape& cellule, position_decimale& position);

}  // namespace trelvix
