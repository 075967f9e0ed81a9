#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace trelvix {

// Numbers as track files write them. None of these depends on the locale.

// The value of `texte` when it is digits, optionally followed by a point and digits.
std::optional<double> valeur_decimale(std::string_view texte);

// True when `texte` is digits with optional decimals, as valeur_decimale reads, and its
// value is at most `limite`; cheaper than working the value out.
bool decimale_au_plus(std::string_view texte, unsigned limite);

// True when the eight bytes of `octets` are all digits (the test of simdjson's
// is_made_of_eight_digits_fast).
inline bool huit_chiffres(std::uint64_t octets) {
    return ((octets & 0xF0F0F0F0F0F0F0F0) |
            (((octets + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) == 0x3333333333333333;
}

// How many of the eight bytes of `octets`, in memory order, are digits before the first that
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

// `octets` with its byte `rang` (in memory order) made a "0".
inline std::uint64_t avec_zero(std::uint64_t octets, unsigned rang) {
    unsigned decalage = 8 * rang;
    return (octets & ~(std::uint64_t{0xFF} << decalage)) | (std::uint64_t{'0'} << decalage);
}

// decimale_au_plus, eight bytes at a time when the text fills `N` bytes with 7 decimals
// ("45.1234567" in 10, "006.1234567" in 11) as receivers write it: this runs for every point
// of the most common layout when the command line reports. Any other text the usual way.
// Inlined where it is used, as it was written for the one place that needs it to be fast.
template <std::size_t N>
[[gnu::always_inline]] inline bool decimale_au_plus_en_cadre(std::string_view texte,
                                                             unsigned limite) {
    static_assert(N > 8 && N < 16, "1 to 7 digits before the point");
    constexpr std::size_t point = N - 8;
    if (std::endian::native != std::endian::little || texte.size() != N || texte[point] != '.')
        return decimale_au_plus(texte, limite);
    std::uint64_t debut, fin;
    std::memcpy(&debut, texte.data(), 8);
    std::memcpy(&fin, texte.data() + point, 8);
    std::uint64_t decimales = avec_zero(fin, 0);
    if (!huit_chiffres(avec_zero(debut, point)) || !huit_chiffres(decimales)) return false;
    unsigned entier = 0;
    for (std::size_t k = 0; k < point; ++k)
        entier = entier * 10 + static_cast<unsigned>(texte[k] - '0');
    return entier < limite || (entier == limite && decimales == 0x3030303030303030);
}

// Degrees and minutes packed together ("3003.731": 30 degrees, 3.731 minutes): the
// minutes are the two digits before the point with the decimals, the degrees what stands
// before them (none is 0). Nothing when the text is not of that form or the minutes reach 60.
std::optional<double> degres_minutes_colles(std::string_view texte);

// Degrees, minutes and seconds packed together ("300343.86"): seconds as the minutes above,
// then two digits of minutes, then the degrees. Nothing when either reaches 60.
std::optional<double> degres_minutes_secondes_colles(std::string_view texte);

// Writes `valeur` (positive, below 1024) with 7 decimals at `sortie`, as
// std::to_chars(fixed, 7) does, rounding the exact value to the nearest; returns the end.
// Room for 48 bytes is needed.
char* ecrire_sept_decimales(double valeur, char* sortie);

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

// `valeur` (positive) as ecrire_sept_decimales() writes it, in exactly `largeur` bytes: zeros
// in front of a shorter text, a longer one cut.
void ecrire_sept_decimales_en_cadre_par_le_texte(double valeur, char* sortie, std::size_t largeur);

// The same in `N` bytes (10 or 11), as every position worked out from numbers is written.
// The value times 10^7 is rounded to the nearest exactly on integers: a double is its 53-bit
// mantissa over a power of two, 10^7 is 78125 times 2^7, so one 64 by 64-bit product of the
// mantissa and 78125, both shifted so that the product's binary point falls between its two
// halves, gives the whole part in the high half and the fraction in the low one; no libm call,
// and an exact half, which goes the general way, is seen as such. Its last 8 digits are then
// made at once and stored in the frame's last 8 bytes, the first of them moved one byte to
// the left to make room for the point. Inlined: it serves every worked-out point twice.
template <std::size_t N>
[[gnu::always_inline]] inline void ecrire_sept_decimales_en_cadre(double valeur,
                                                                  char (&sortie)[N]) {
    static_assert(N == 10 || N == 11, "2 or 3 digits before the point");
    constexpr std::uint64_t limite = N == 10 ? 1000000000 : 10000000000;  // 10^(N - 1)
    auto bits = std::bit_cast<std::uint64_t>(valeur);
    // From 2^-7 up to 1024, told by the sign and exponent bits alone.
    if (std::endian::native == std::endian::little && (bits >> 52) - 1016 < 17) {
        __extension__ using entier_128 = unsigned __int128;
        // valeur = mantisse * 2^(exposant - 1075): the mantissa with its leading 1 in the top
        // bit is mantisse * 2^11, and 78125 * 2^(exposant - 1015) (shifted by 1 to 17 over
        // [2^-7, 1024)) makes the product valeur * 10^7 * 2^64.
        std::uint64_t mantisse = bits << 11 | std::uint64_t{1} << 63;
        std::uint64_t facteur = std::uint64_t{78125} << ((bits >> 52) - 1015);
        entier_128 produit = static_cast<entier_128>(mantisse) * facteur;
        auto arrondi = static_cast<std::uint64_t>(produit >> 64);
        auto reste = static_cast<std::uint64_t>(produit);
        constexpr std::uint64_t moitie = std::uint64_t{1} << 63;
        arrondi += reste > moitie;
        if (reste != moitie && arrondi < limite) {
            std::uint64_t tete = arrondi / 100000000;
            std::uint64_t octets =
                huit_chiffres_de(static_cast<std::uint32_t>(arrondi - tete * 100000000));
            auto t = static_cast<unsigned>(tete);
            if constexpr (N == 11) {
                sortie[0] = static_cast<char>('0' + t / 10);
                sortie[1] = static_cast<char>('0' + t % 10);
            } else {
                sortie[0] = static_cast<char>('0' + t);
            }
            std::memcpy(sortie + N - 8, &octets, 8);
            sortie[N - 9] = static_cast<char>(octets & 0xFF);
            sortie[N - 8] = '.';
            return;
        }
    }
    ecrire_sept_decimales_en_cadre_par_le_texte(valeur, sortie, N);
}

// A real number with an optional sign and exponent ("+0.000000e+00", "-1.419270e-05").
std::optional<double> valeur_reelle(std::string_view texte);

}  // namespace trelvix
