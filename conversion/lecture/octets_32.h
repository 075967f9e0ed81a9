#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>

namespace trelvix {

// What a line's first 32 bytes are, one bit a byte (bit k for byte k), from two 16-byte
// loads: the shape of a whole common line is then checked with a few operations on bits
// instead of byte by byte. The line must hold at least 32 bytes.
struct octets_32 {
    std::uint32_t chiffres;
    std::uint32_t blancs;
    std::uint32_t points;
};

inline std::uint32_t masque_32(__m128i bas, __m128i haut) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(bas)) |
           static_cast<std::uint32_t>(_mm_movemask_epi8(haut)) << 16;
}

// Each byte of `v` that is a digit made all ones, every other byte zero.
inline __m128i chiffres_16(__m128i v) {
    __m128i depuis_zero = _mm_sub_epi8(v, _mm_set1_epi8('0'));
    return _mm_cmpeq_epi8(_mm_min_epu8(depuis_zero, _mm_set1_epi8(9)), depuis_zero);
}

inline octets_32 decrire_32(const char* octets) {
    __m128i bas = _mm_loadu_si128(reinterpret_cast<const __m128i*>(octets));
    __m128i haut = _mm_loadu_si128(reinterpret_cast<const __m128i*>(octets + 16));
    auto blanc = [](__m128i v) {
        return _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')),
                            _mm_cmpeq_epi8(v, _mm_set1_epi8('\t')));
    };
    auto point = [](__m128i v) { return _mm_cmpeq_epi8(v, _mm_set1_epi8('.')); };
    return {masque_32(chiffres_16(bas), chiffres_16(haut)), masque_32(blanc(bas), blanc(haut)),
            masque_32(point(bas), point(haut))};
}

}  // namespace trelvix
#endif
