#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "etapes/etape.h"
#include "lecture/lecture_positions.h"
#include "lecture/nombres.h"
#include "octets/octets.h"

// The receivers' own lines of worked-out positions read by their patterns, inlined where they
// are read: in lire_trace_calculee_rapide() and in the loop that reads a block's lines in lots.
namespace trelvix::motifs_calcules {

// The receivers' own lines of worked-out positions, both coordinates at their places behind
// "T" and two blanks with their letters, a blank after them: degrees and minutes packed,
// with seconds, and minutes apart. Their first 28 bytes are checked against the pattern at
// once and every number's digits are at known places, so nothing is looked for.
inline constexpr motif_28 motif_colles("T  ?0000.00000 ?00000.00000 ");
inline constexpr motif_28 motif_secondes("T  ?000000.00 ?0000000.00 ??");
inline constexpr motif_28 motif_a_part("T  ?00 00.0000 ?000 00.0000 ");

// The `chiffres` digits (1 to 3) at `p` as a number.
template <unsigned chiffres>
[[gnu::always_inline]] inline std::int32_t petit_nombre_en(const char* texte, unsigned p) {
    std::int32_t valeur = 0;
    for (unsigned k = 0; k < chiffres; ++k) valeur = valeur * 10 + (texte[p + k] - '0');
    return valeur;
}

// The digits around the point at `p + avant` (`avant` digits, the point, `apres` digits, 8
// bytes readable from `p`) as one number, the point taken out of the loaded bytes: the
// minutes' or seconds' text as the exact rules read it, its digits over their power of ten.
template <unsigned avant, unsigned apres>
[[gnu::always_inline]] inline std::int64_t chiffres_autour_du_point(const char* texte, unsigned p) {
    static_assert(avant >= 1 && avant + 1 + apres <= 8);
    std::uint64_t octets = charger_8(texte + p);
    constexpr std::uint64_t masque_avant = (std::uint64_t{1} << 8 * avant) - 1;
    constexpr std::uint64_t masque_apres = ((std::uint64_t{1} << 8 * apres) - 1) << 8 * avant;
    std::uint64_t chiffres = (octets & masque_avant) | (octets >> 8 & masque_apres);
    return valeur_huit_chiffres(chiffres << (64 - 8 * (avant + apres)));
}

// The coordinate's letter at `p`: true when it is one of the two, `negative` for the second.
[[gnu::always_inline]] inline bool lettre_en(const char* texte, unsigned p, char positive,
                                             char negative, bool& negative_lue) {
    negative_lue = texte[p] == negative;
    return negative_lue || texte[p] == positive;
}

// Each value below is worked out by the same operations, in the same order, as the exact
// rules (and valeur_collee(), valeur_a_part()): the same doubles to the last bit.

// 10^n, exact as a double for the few decimals these patterns have.
constexpr double puissance_de_dix(unsigned n) {
    double valeur = 1;
    for (unsigned k = 0; k < n; ++k) valeur *= 10;
    return valeur;
}

// Degrees and minutes, "DDMM.MMMMM" packed or "DD MM.MMMM" apart (`blancs` between them),
// with the coordinate's letter at `lettre`.
template <unsigned degres, unsigned blancs, unsigned decimales>
[[gnu::always_inline]] inline bool degres_minutes_en(const char* texte, unsigned lettre,
                                                     bool negative, double& valeur) {
    const unsigned minutes = lettre + 1 + degres + blancs;
    double queue = static_cast<double>(chiffres_autour_du_point<2, decimales>(texte, minutes)) /
                   puissance_de_dix(decimales);
    if (queue >= 60) return false;
    valeur = static_cast<double>(petit_nombre_en<degres>(texte, lettre + 1)) + queue / 60;
    if (negative) valeur = -valeur;
    return true;
}

// "DDMMSS.SS" with its letter at `lettre`.
template <unsigned degres>
[[gnu::always_inline]] inline bool secondes_collees(const char* texte, unsigned lettre,
                                                    bool negative, double& valeur) {
    double queue = static_cast<double>(chiffres_autour_du_point<2, 2>(texte, lettre + 3 + degres)) /
                   puissance_de_dix(2);
    auto minutes = static_cast<double>(petit_nombre_en<2>(texte, lettre + 1 + degres));
    if (queue >= 60 || minutes >= 60) return false;
    valeur = static_cast<double>(petit_nombre_en<degres>(texte, lettre + 1)) + minutes / 60 +
             queue / 3600;
    if (negative) valeur = -valeur;
    return true;
}

// The two coordinates of a line of these patterns in a system of packed numbers; the length
// of the pattern (the longitude's blank included), or 0 when the line is not of it.
template <bool secondes>
[[gnu::always_inline]] inline std::size_t colles_du_motif(const char* texte, double& latitude,
                                                          double& longitude) {
    constexpr unsigned lettre_longitude = secondes ? 14 : 15;
    const motif_28& motif = secondes ? motif_secondes : motif_colles;
    bool sud = false, ouest = false;
    if (!motif.tient(texte) || !lettre_en(texte, 3, 'N', 'S', sud) ||
        !lettre_en(texte, lettre_longitude, 'E', 'W', ouest))
        return 0;
    if constexpr (secondes) {
        if (!secondes_collees<2>(texte, 3, sud, latitude) ||
            !secondes_collees<3>(texte, lettre_longitude, ouest, longitude))
            return 0;
        return 26;
    } else {
        if (!degres_minutes_en<2, 0, 5>(texte, 3, sud, latitude) ||
            !degres_minutes_en<3, 0, 5>(texte, lettre_longitude, ouest, longitude))
            return 0;
        return 28;
    }
}

[[gnu::always_inline]] inline std::size_t a_part_du_motif(const char* texte, double& latitude,
                                                          double& longitude) {
    bool sud = false, ouest = false;
    if (!motif_a_part.tient(texte) || !lettre_en(texte, 3, 'N', 'S', sud) ||
        !lettre_en(texte, 15, 'E', 'W', ouest))
        return 0;
    if (!degres_minutes_en<2, 1, 4>(texte, 3, sud, latitude) ||
        !degres_minutes_en<3, 1, 4>(texte, 15, ouest, longitude))
        return 0;
    return 28;
}

// The line at `texte` (32 bytes readable there) read by the pattern of `systeme`: the length
// of the pattern once `cellule` is filled, 0 (`cellule` untouched) for any other line.
template <systeme_coordonnees systeme>
[[gnu::always_inline]] inline std::size_t lire(const char* texte, Etape& cellule) {
    {
        double latitude = 0, longitude = 0;
        std::size_t longueur = 0;
        if constexpr (systeme == systeme_coordonnees::degres)
            longueur = a_part_du_motif(texte, latitude, longitude);
        else if constexpr (systeme == systeme_coordonnees::degres_minutes)
            longueur = colles_du_motif<false>(texte, latitude, longitude);
        else if constexpr (systeme == systeme_coordonnees::degres_minutes_secondes)
            longueur = colles_du_motif<true>(texte, latitude, longitude);
        if (longueur && ecrire_position_calculee(latitude, longitude, cellule)) return longueur;
    }
    return 0;
}

}  // namespace trelvix::motifs_calcules
