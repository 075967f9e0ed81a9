#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "octets/octets.h"

namespace trelvix {

// Numbers as track files write them. None of these depends on the locale.

// The value of `texte` when it is digits, optionally followed by a point and digits.
std::optional<double> valeur_decimale(std::string_view texte);

// True when `texte` is digits with optional decimals, as valeur_decimale reads, and its
// value is at most `limite`; cheaper than working the value out.
bool decimale_au_plus(std::string_view texte, unsigned limite);

// decimale_au_plus, eight bytes at a time when the text fills `N` bytes with 7 decimals
// ("45.1234567" in 10, "006.1234567" in 11) as receivers write it: this runs for every point
// of the most common layout when the command line reports. Any other text the usual way.
// Inlined where it is used, as it was written for the one place that needs it to be fast.
template <std::size_t N>
[[gnu::always_inline]] inline bool decimale_au_plus_en_cadre(std::string_view texte,
                                                             unsigned limite) {
    static_assert(N > 8 && N < 16, "1 to 7 digits before the point");
    constexpr std::size_t point = N - 8;
    if (texte.size() != N || texte[point] != '.') return decimale_au_plus(texte, limite);
    std::uint64_t debut = charger_8(texte.data()), fin = charger_8(texte.data() + point);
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
    if ((bits >> 52) - 1016 < 17) {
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
            ranger_8(sortie + N - 8, octets);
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
