#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ecriture/etape.h"

namespace trelvix {

// Steps read one after the other and handed over together: one call for a few dozen lines
// of the common layouts instead of one for each, with how much of the track had been read
// after each step.
struct lot_etapes {
    static constexpr std::size_t taille_max = 64;

    std::array<Etape, taille_max> cellules;
    std::array<std::uint64_t, taille_max> octets_lus;
    std::size_t nombre = 0;
    // Every text of the lot is digits and a point, as the readings that fill lots make them:
    // nothing in them to escape.
    static constexpr bool chiffres_seuls = true;

    bool plein() const { return nombre == taille_max; }
};

}  // namespace trelvix
