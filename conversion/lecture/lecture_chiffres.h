#pragma once

#include <cstddef>
#include <cstdint>

#include "conversion/lecture/nombres.h"
#include "conversion/octets/octets.h"

// The digits of a track-point line as the fast readings take them: forward through the line
// (`curseur`), or at the known places of a pattern. Inlined where they are used.
namespace trelvix {

// The most decimals a fast reading takes: the value then stays within 15 digits.
inline constexpr unsigned decimales_max = 13;

// The bytes of the line still to read.
struct curseur {
    const char* p;
    const char* fin;

    bool devant(char c) const { return p != fin && *p == c; }
    bool devant_blanc() const { return p != fin && (*p == ' ' || *p == '\t'); }
    // A word ends at a blank or at the line's end.
    bool fin_de_mot() const { return p == fin || *p == ' ' || *p == '\t'; }
    void sauter_blancs() {
        while (devant_blanc()) ++p;
    }
    // The value of the digits from here on; `nombre` tells how many there were. Past 19
    // digits the value wraps, but no caller takes that many.
    [[gnu::always_inline]] std::uint64_t chiffres(unsigned& nombre) {
        // Up to 7 digits with 8 bytes to read: their count and value without a loop.
        if (fin - p >= 8) {
            std::uint64_t octets = charger_8(p);
            nombre = chiffres_en_tete(octets);
            if (nombre < 8) {
                p += nombre;
                return nombre ? valeur_chiffres_en_tete(octets, nombre) : 0;
            }
        }
        const char* debut = p;
        std::uint64_t valeur = 0;
        for (; p != fin && static_cast<unsigned char>(*p - '0') < 10; ++p)
            valeur = valeur * 10 + static_cast<std::uint64_t>(*p - '0');
        nombre = static_cast<unsigned>(p - debut);
        return valeur;
    }
    // One of the coordinate's two letters; true for the negative one.
    bool lettre(char positive, char negative, bool& lue) {
        lue = p != fin && (*p == positive || *p == negative);
        if (!lue) return false;
        return *p++ == negative;
    }
};

// A number with a point: digits, a point, 1 to 13 decimals, and the word's end.
struct nombre_a_point {
    std::uint64_t entiers = 0;
    unsigned nb_entiers = 0;
    std::uint64_t decimales = 0;
    unsigned nb_decimales = 0;

    // The value of the last two whole digits with the decimals ("03.731" of "3003.731"): the
    // minutes or seconds, as the exact rules read that text. The whole part has at most 7
    // digits here: 32-bit arithmetic.
    double queue() const {
        auto dernieres = static_cast<std::uint32_t>(entiers) % 100;
        return en_decimal(static_cast<std::int64_t>(
                              dernieres * puissances_de_dix_entieres[nb_decimales] + decimales),
                          nb_decimales);
    }
};

[[gnu::always_inline]] inline bool lire_nombre_a_point(curseur& c, nombre_a_point& nombre) {
    nombre.entiers = c.chiffres(nombre.nb_entiers);
    if (!c.devant('.')) return false;
    ++c.p;
    nombre.decimales = c.chiffres(nombre.nb_decimales);
    return nombre.nb_decimales > 0 && nombre.nb_decimales <= decimales_max && c.fin_de_mot();
}

// The `chiffres` digits (1 to 3) at `p` of a pattern's line as a number.
template <unsigned chiffres>
[[gnu::always_inline]] inline std::int32_t petit_nombre_en(const char* texte, unsigned p) {
    std::int32_t valeur = 0;
    for (unsigned k = 0; k < chiffres; ++k) valeur = valeur * 10 + (texte[p + k] - '0');
    return valeur;
}

// The digits around the point at `p + avant` (`avant` digits, the point, `apres` digits, 8
// bytes readable from `p`) as one number, the point taken out of the loaded bytes.
template <unsigned avant, unsigned apres>
[[gnu::always_inline]] inline std::int64_t chiffres_autour_du_point(const char* texte, unsigned p) {
    static_assert(avant >= 1 && avant + 1 + apres <= 8);
    std::uint64_t octets = charger_8(texte + p);
    constexpr std::uint64_t masque_avant = (std::uint64_t{1} << 8 * avant) - 1;
    constexpr std::uint64_t masque_apres = ((std::uint64_t{1} << 8 * apres) - 1) << 8 * avant;
    std::uint64_t chiffres = (octets & masque_avant) | (octets >> 8 & masque_apres);
    return valeur_chiffres_en_tete(chiffres, avant + apres);
}

// The coordinate's letter at `p`: true when it is one of the two, `negative` for the second.
[[gnu::always_inline]] inline bool lettre_en(const char* texte, unsigned p, char positive,
                                             char negative, bool& negative_lue) {
    negative_lue = texte[p] == negative;
    return negative_lue || texte[p] == positive;
}

// Degrees and minutes at a pattern's places, "DDMM.MMMMM" packed or "DD MM.MMMM" apart
// (`blancs` between them), with the coordinate's letter at `lettre`.
template <unsigned degres, unsigned blancs, unsigned decimales>
[[gnu::always_inline]] inline bool degres_minutes_en(const char* texte, unsigned lettre,
                                                     bool negative, double& valeur) {
    const unsigned minutes = lettre + 1 + degres + blancs;
    if (!sexagesimal(static_cast<double>(petit_nombre_en<degres>(texte, lettre + 1)),
                     en_decimal(chiffres_autour_du_point<2, decimales>(texte, minutes), decimales),
                     valeur))
        return false;
    if (negative) valeur = -valeur;
    return true;
}

}  // namespace trelvix
