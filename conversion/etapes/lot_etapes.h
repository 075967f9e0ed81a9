#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "conversion/etapes/etape.h"

namespace trelvix {

// Steps read one after the other and handed over together: one call for a few dozen lines
// of the common layouts instead of one for each, with how much of the track had been read
// after each step. Every cell of a lot is as the fast readings that fill lots make it: both
// texts at their full widths (10 and 11 bytes), digits and a point only (nothing to escape),
// and a longitude sign.
struct lot_etapes {
    static constexpr std::size_t taille_max = 64;

    std::array<Etape, taille_max> cellules;
    std::array<std::uint64_t, taille_max> octets_lus;
    std::size_t nombre = 0;
};

}  // namespace trelvix
