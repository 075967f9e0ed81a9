#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>

#include "lecture/octets_32.h"

namespace trelvix {

// The pattern of a line's first 28 bytes as receivers write their commonest lines, from a
// model where "0" stands for a digit, "?" for any byte (a mark, told apart afterwards) and
// every other byte for itself. Checked in two 16-byte loads (bytes 0 to 15, then 12 to 27),
// every byte at once: less its base (the byte itself, or "0" where a digit stands), it must be
// at most its bound (0, or 9, or 255 for any byte), as an unsigned byte.
struct motif_28 {
    std::array<unsigned char, 28> base{};
    std::array<unsigned char, 28> borne{};

    constexpr explicit motif_28(const char (&modele)[29]) {
        for (std::size_t j = 0; j < 28; ++j) {
            char c = modele[j];
            base[j] = static_cast<unsigned char>(c == '?' ? 0 : c);
            borne[j] = c == '?' ? 0xFF : c == '0' ? 9 : 0;
        }
    }

    // True when the 28 bytes at `texte` are of the pattern.
    [[gnu::always_inline]] bool tient(const char* texte) const {
        auto conforme = [&](std::size_t debut) {
            auto charger = [](const void* octets) {
                return _mm_loadu_si128(static_cast<const __m128i*>(octets));
            };
            __m128i ecart = _mm_sub_epi8(charger(texte + debut), charger(base.data() + debut));
            return _mm_cmpeq_epi8(_mm_min_epu8(ecart, charger(borne.data() + debut)), ecart);
        };
        return masque_32(conforme(0), conforme(12)) == 0xFFFFFFFF;
    }
};

}  // namespace trelvix
#endif
