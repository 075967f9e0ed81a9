#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "conversion/etapes/etape.h"
#include "conversion/octets/octets.h"

namespace trelvix {

// Numbers as track files write them, and the rules every layout's reading shares: one value
// function, the sexagesimal rule, the globe's bounds. None of these depends on the locale.

// The globe's bounds, in degrees.
inline constexpr unsigned latitude_max = 90;
inline constexpr unsigned longitude_max = 180;

// Exact powers of ten, as integers (up to 10^19) and as doubles (up to 10^22).
inline constexpr std::uint64_t puissances_de_dix_entieres[] = {1,
                                                               10,
                                                               100,
                                                               1000,
                                                               10000,
                                                               100000,
                                                               1000000,
                                                               10000000,
                                                               100000000,
                                                               1000000000,
                                                               10000000000,
                                                               100000000000,
                                                               1000000000000,
                                                               10000000000000,
                                                               100000000000000,
                                                               1000000000000000,
                                                               10000000000000000,
                                                               100000000000000000,
                                                               1000000000000000000,
                                                               10000000000000000000u};
inline constexpr double puissances_de_dix[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value of a number whose digits, its point taken out, make `chiffres`, with `decimales`
// of them after the point: every reading works a number's value out by this. With at most 15
// digits, the digits make an exact double and so does the power of ten: their quotient is the
// value rounded once, as from_chars gives it (Clinger's fast path). A signed integer: its
// conversion costs one instruction where an unsigned 64-bit one costs a branch.
[[gnu::always_inline]] inline double en_decimal(std::int64_t chiffres, unsigned decimales) {
    return static_cast<double>(chiffres) / puissances_de_dix[decimales];
}

// Degrees and minutes, or degrees, minutes and seconds, as one value in degrees: false when
// the minutes or the seconds reach 60. Every layout that writes minutes goes through these,
// whose operations in this order give the same double whichever reading calls them.
[[gnu::always_inline]] inline bool sexagesimal(double degres, double minutes, double& valeur) {
    if (minutes >= 60) return false;
    valeur = degres + minutes / 60;
    return true;
}
[[gnu::always_inline]] inline bool sexagesimal(double degres, double minutes, double secondes,
                                               double& valeur) {
    if (minutes >= 60 || secondes >= 60) return false;
    valeur = degres + minutes / 60 + secondes / 3600;
    return true;
}

// True when the position lies on the globe: |latitude| <= 90, |longitude| <= 180.
[[gnu::always_inline]] inline bool dans_le_globe(double latitude, double longitude) {
    return std::fabs(latitude) <= latitude_max && std::fabs(longitude) <= longitude_max;
}

// The same bound for the degrees of a text copied as written: the `N` bytes at `texte`, known
// to be digits with a point before the last 7, are at most `limite`.
template <std::size_t N>
[[gnu::always_inline]] inline bool degres_au_plus(const char* texte, unsigned limite) {
    constexpr std::size_t point = N - 8;
    unsigned entier = 0;
    for (std::size_t k = 0; k < point; ++k)
        entier = entier * 10 + static_cast<unsigned>(texte[k] - '0');
    if (entier < limite) return true;
    return entier == limite && charger_8(texte + point) == charger_8(".0000000");
}

// Digits, then optionally a point and at least one digit: the length of the whole part,
// or nothing when the text is not of that form.
std::optional<std::size_t> partie_entiere(std::string_view texte);

// The value of a text known to be digits with an optional decimal part; 0 when empty.
double valeur_chiffres(std::string_view chiffres);

// The value of `texte` when it is digits, optionally followed by a point and digits.
std::optional<double> valeur_decimale(std::string_view texte);

// True when `texte` is digits with optional decimals, as valeur_decimale reads, and its
// value is at most `limite`; cheaper than working the value out.
bool decimale_au_plus(std::string_view texte, unsigned limite);

// True when the `N` bytes at `texte` are digits with a point before the last 7, degrees in
// the frame receivers write them in ("45.1234567" in 10, "006.1234567" in 11), at most
// `limite`: two overlapping 8-byte loads, each with the point made a "0", must be all digits.
template <std::size_t N>
[[gnu::always_inline]] inline bool en_cadre_au_plus(const char* texte, unsigned limite) {
    static_assert(N > 8 && N < 16, "1 to 7 digits before the point");
    constexpr std::size_t point = N - 8;
    return texte[point] == '.' && huit_chiffres(avec_zero(charger_8(texte), point)) &&
           huit_chiffres(avec_zero(charger_8(texte + point), 0)) &&
           degres_au_plus<N>(texte, limite);
}

// decimale_au_plus, eight bytes at a time when the text fills the frame of `N` bytes
// (en_cadre_au_plus): this runs for every point of the most common layout when the command
// line reports. Any other text the usual way.
template <std::size_t N>
[[gnu::always_inline]] inline bool decimale_au_plus_en_cadre(std::string_view texte,
                                                             unsigned limite) {
    if (texte.size() != N || texte[N - 8] != '.') return decimale_au_plus(texte, limite);
    return en_cadre_au_plus<N>(texte.data(), limite);
}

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

// True when the `N` bytes written by ecrire_sept_decimales_en_cadre() are a zero
// ("00.0000000", "000.0000000"): two overlapping 8-byte loads.
template <std::size_t N>
[[gnu::always_inline]] inline bool zero_en_cadre(const char (&texte)[N]) {
    static_assert(N == 10 || N == 11, "2 or 3 digits before the point");
    return charger_8(texte) == charger_8(N == 10 ? "00.00000" : "000.0000") &&
           charger_8(texte + N - 8) == charger_8(".0000000");
}

// Whether `valeur`, written in `texte` by ecrire_sept_decimales_en_cadre(), gets a "-": when
// negative and not written as a zero. The text is looked at only for a value too small to be
// sure of (below 10^-7, twice the half of the last decimal, in magnitude).
template <std::size_t N>
[[gnu::always_inline]] inline bool negatif_ecrit(double valeur, const char (&texte)[N]) {
    return valeur < 0 && (valeur <= -1e-7 || !zero_en_cadre(texte));
}

// Fills `cellule` with a position worked out from numbers (or moved to WGS 84), when it lies
// on the globe: the lettered layout's widths, 7 decimals ("-30.0621833", "+091.6103500").
// A value that rounds to zero gets no "-": "00.0000000", "+000.0000000".
// Inlined: the fast readings write every worked-out point with it too.
[[gnu::always_inline]] inline bool ecrire_position_calculee(double latitude, double longitude,
                                                            Etape& cellule) {
    if (!dans_le_globe(latitude, longitude)) return false;
    ecrire_sept_decimales_en_cadre(std::fabs(latitude), cellule.latitude.octets);
    cellule.latitude.longueur = sizeof cellule.latitude.octets;
    cellule.signe_latitude = negatif_ecrit(latitude, cellule.latitude.octets) ? '-' : 0;
    ecrire_sept_decimales_en_cadre(std::fabs(longitude), cellule.longitude.octets);
    cellule.longitude.longueur = sizeof cellule.longitude.octets;
    cellule.signe = negatif_ecrit(longitude, cellule.longitude.octets) ? '-' : '+';
    return true;
}

// A real number with an optional sign and exponent ("+0.000000e+00", "-1.419270e-05").
std::optional<double> valeur_reelle(std::string_view texte);

}  // namespace trelvix
