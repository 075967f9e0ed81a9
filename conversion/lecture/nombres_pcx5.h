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

// `valeur` (positive) as ecrire_sept_decimales() writes it, in exactly `N` bytes (10 or 11):
// zeros in front of a shorter text, a longer one cut at `N` bytes. Every position worked out
// from numbers is written so.
template <std::size_t N>
void ecrire_sept_decimales_en_cadre(double valeur, char (&sortie)[N]);

// A real number with an optional sign and exponent ("+0.000000e+00", "-1.419270e-05").
std::optional<double> valeur_reelle(std::string_view texte);

}  // namespace trelvix
