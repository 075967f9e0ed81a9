#pragma once

#include <cstddef>
#include <cstdint>

#include "conversion/lecture/champs_ligne.h"
#include "conversion/lecture/lecture_chiffres.h"
#include "conversion/octets/octets.h"

// Degrees and minutes apart ("N53 34.3182 E010 14.6460"), read in any system but UTM: the
// coordinate's letter with its degrees (two digits at most for a latitude, three for a
// longitude), then minutes of one or two digits with decimals, below 60. Three readings side
// by side, all by sexagesimal(): the receivers' own lines by their pattern, other lines of
// the usual shape in one pass forward, and the exact rule, which decides every line the other
// two leave.
namespace trelvix {

// The receivers' lines: every number at its place behind "T" and two blanks.
inline constexpr motif_28 motif_a_part("T  ?00 00.0000 ?000 00.0000 ");

// The two coordinates of a line of the pattern (32 bytes readable at `texte`): the length of
// the pattern, or 0 when the line is not of it.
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

// One coordinate read forward: the letter with 1 to `chiffres_max` digits of degrees,
// blanks, then the minutes.
[[gnu::always_inline]] inline bool a_part_en_avant(curseur& c, char positive, char negative,
                                                   unsigned chiffres_max, double& valeur) {
    bool lue = false;
    bool negative_lue = c.lettre(positive, negative, lue);
    if (!lue) return false;
    unsigned nb_degres = 0;
    std::uint64_t degres = c.chiffres(nb_degres);
    if (nb_degres == 0 || nb_degres > chiffres_max || !c.devant_blanc()) return false;
    c.sauter_blancs();
    nombre_a_point minutes;
    if (!lire_nombre_a_point(c, minutes) || minutes.nb_entiers == 0 || minutes.nb_entiers > 2 ||
        !sexagesimal(static_cast<double>(static_cast<std::int32_t>(degres)), minutes.queue(),
                     valeur))
        return false;
    if (negative_lue) valeur = -valeur;
    return true;
}

// Both coordinates read forward from the first one's letter.
inline bool minutes_a_part_en_avant(curseur c, double& latitude, double& longitude) {
    if (!a_part_en_avant(c, 'N', 'S', 2, latitude) || !c.devant_blanc()) return false;
    c.sauter_blancs();
    return a_part_en_avant(c, 'E', 'W', 3, longitude);
}

// The exact rule for a line's first four words.
bool lire_minutes_a_part(const champs_ligne& champs, double& latitude, double& longitude);

}  // namespace trelvix
