#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Byte patterns and digits: what the reading and the writing test several bytes at once for.
// The only place that knows the processor: its vector instructions (SSE2) and its byte order.
// Each function gives the same answer on every processor; where SSE2 makes it faster, its
// plain form stands beside the fast one.
namespace trelvix {

// The 8 bytes at `p` as one integer, the first in the lowest byte, whatever the byte order.
[[gnu::always_inline]] inline std::uint64_t charger_8(const char* p) {
    std::uint64_t octets;
    std::memcpy(&octets, p, 8);
    if constexpr (std::endian::native == std::endian::big) octets = __builtin_bswap64(octets);
    return octets;
}

// Stores `octets` at `p` as charger_8() reads them.
[[gnu::always_inline]] inline void ranger_8(char* p, std::uint64_t octets) {
    if constexpr (std::endian::native == std::endian::big) octets = __builtin_bswap64(octets);
    std::memcpy(p, &octets, 8);
}

// True when the eight bytes of `octets` are all digits (the test of simdjson's
// is_made_of_eight_digits_fast).
inline bool huit_chiffres(std::uint64_t octets) {
    return ((octets & 0xF0F0F0F0F0F0F0F0) |
            (((octets + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) == 0x3333333333333333;
}

// How many of the eight bytes of `octets`, first byte lowest, are digits before the first that
// is not: the test of huit_chiffres() on each byte, whose carries only reach later bytes.
[[gnu::always_inline]] inline unsigned chiffres_en_tete(std::uint64_t octets) {
    std::uint64_t autres = ((octets & 0xF0F0F0F0F0F0F0F0) |
                            (((octets + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) ^
                           0x3333333333333333;
    return autres ? static_cast<unsigned>(std::countr_zero(autres)) / 8 : 8;
}

// The value of the eight digits of `octets`, the first in the lowest byte, bytes 0 counting
// as leading zeros: pairs, then fours, then all, each by one multiplication (the method of
// simdjson's parse_eight_digits_unrolled).
[[gnu::always_inline]] inline std::uint32_t valeur_huit_chiffres(std::uint64_t octets) {
    octets = (octets & 0x0F0F0F0F0F0F0F0F) * 2561 >> 8;
    octets = (octets & 0x00FF00FF00FF00FF) * 6553601 >> 16;
    return static_cast<std::uint32_t>((octets & 0x0000FFFF0000FFFF) * 42949672960001 >> 32);
}

// The value of the `nombre` digits (1 to 8) at the start of `octets`.
[[gnu::always_inline]] inline std::uint32_t valeur_chiffres_en_tete(std::uint64_t octets,
                                                                    unsigned nombre) {
    return valeur_huit_chiffres(octets << (64 - 8 * nombre));
}

// `octets` with its byte `rang` (first byte 0) made a "0".
inline std::uint64_t avec_zero(std::uint64_t octets, unsigned rang) {
    unsigned decalage = 8 * rang;
    return (octets & ~(std::uint64_t{0xFF} << decalage)) | (std::uint64_t{'0'} << decalage);
}

// The eight digits of `n` (below 10^8), zeros in front, the first in the lowest byte: the
// halves, then the quarters, then the single digits split in all lanes at once by
// multiplications by reciprocals, instead of eight divisions one after the other.
[[gnu::always_inline]] inline std::uint64_t huit_chiffres_de(std::uint32_t n) {
    std::uint64_t moities = n / 10000 | std::uint64_t{n % 10000} << 32;
    std::uint64_t centaines = (moities * 10486 >> 20) & 0x0000007F0000007F;  // x / 100
    std::uint64_t quarts = (moities - 100 * centaines) << 16 | centaines;
    std::uint64_t dizaines = (quarts * 103 >> 10) & 0x000F000F000F000F;  // x / 10
    std::uint64_t unites = quarts - 10 * dizaines;
    return (unites << 8 | dizaines) + 0x3030303030303030;
}

#if defined(__SSE2__)
inline __m128i charger_16(const void* octets) {
    return _mm_loadu_si128(static_cast<const __m128i*>(octets));
}
#endif

// The pattern of a line's first 28 bytes as receivers write their commonest lines, from a
// model where "0" stands for a digit, "?" for any byte (a mark, told apart afterwards) and
// every other byte for itself. Every byte is checked at once: less its base (the byte
// itself, or "0" where a digit stands), it must be at most its bound (0, or 9, or 255 for any
// byte), as an unsigned byte; with SSE2, in two 16-byte loads (bytes 0 to 15, then 12 to 27).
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
#if defined(__SSE2__)
        auto conforme = [&](std::size_t debut) {
            __m128i ecart =
                _mm_sub_epi8(charger_16(texte + debut), charger_16(base.data() + debut));
            return _mm_cmpeq_epi8(_mm_min_epu8(ecart, charger_16(borne.data() + debut)), ecart);
        };
        return (_mm_movemask_epi8(conforme(0)) & _mm_movemask_epi8(conforme(12))) == 0xFFFF;
#else
        for (std::size_t j = 0; j < 28; ++j)
            if (static_cast<unsigned char>(static_cast<unsigned char>(texte[j]) - base[j]) >
                borne[j])
                return false;
        return true;
#endif
    }
};

// The first CR or LF from `debut` on, or nullptr before `fin`: one scan, 32 bytes a turn with
// SSE2, finds the end of a line ended by LF or CR LF, instead of one search for LF and another
// for a CR in the line.
inline const char* premier_cr_ou_lf(const char* debut, const char* fin) {
    const char* p = debut;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    auto fins_16 = [&](const char* octets) {
        __m128i v = charger_16(octets);
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf))));
    };
    // Most lines end within the first 32 bytes.
    for (; fin - p >= 32; p += 32) {
        unsigned trouves = fins_16(p) | fins_16(p + 16) << 16;
        if (trouves) return p + __builtin_ctz(trouves);
    }
    if (fin - p >= 16) {
        if (unsigned trouves = fins_16(p)) return p + __builtin_ctz(trouves);
        p += 16;
    }
#endif
    for (; p < fin; ++p)
        if (*p == '\r' || *p == '\n') return p;
    return nullptr;
}

// One bit a byte of the 16 bytes at `octets`: printable ASCII other than markup ("&", "<",
// ">"), a byte XML takes as it stands.
inline std::uint32_t imprimables_hors_balisage_16(const char* octets) {
#if defined(__SSE2__)
    // Signed comparisons: the bytes from 0x80 up are negative, so also below 0x20.
    __m128i v = charger_16(octets);
    __m128i imprimable = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(0x1F)),
                                       _mm_cmplt_epi8(v, _mm_set1_epi8(0x7F)));
    __m128i balisage = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('&')), _mm_cmpeq_epi8(v, _mm_set1_epi8('<'))),
        _mm_cmpeq_epi8(v, _mm_set1_epi8('>')));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_andnot_si128(balisage, imprimable)));
#else
    std::uint32_t bons = 0;
    for (unsigned k = 0; k < 16; ++k) {
        auto c = static_cast<unsigned char>(octets[k]);
        bool bon = c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>';
        bons |= std::uint32_t{bon} << k;
    }
    return bons;
#endif
}

}  // namespace trelvix
