#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "conversion/lecture/champs_ligne.h"
#include "conversion/lecture/lecture_chiffres.h"
#include "conversion/octets/octets.h"

// Degrees and minutes packed ("N3003.73100 W09136.62100", after "U  LAT LON DM"), or degrees,
// minutes and seconds packed ("N300343.86 W0913637.26", after "U  LAT LON DMS"): the minutes
// are the two digits before the point with the decimals, the seconds' two before them, the
// degrees what stands before. Three readings side by side, all by sexagesimal(): the
// receivers' own lines by their pattern, other lines of the usual shape in one pass forward,
// and the exact rule, which decides every line the other two leave.
namespace trelvix {

// The receivers' lines: both coordinates at their places behind "T" and two blanks with their
// letters, a blank after them, 28 bytes checked against the pattern at once.
inline constexpr motif_28 motif_colles("T  ?0000.00000 ?00000.00000 ");
inline constexpr motif_28 motif_secondes("T  ?000000.00 ?0000000.00 ??");

// "DDMMSS.SS" with its letter at `lettre`.
template <unsigned degres>
[[gnu::always_inline]] inline bool secondes_collees_en(const char* texte, unsigned lettre,
                                                       bool negative, double& valeur) {
    if (!sexagesimal(static_cast<double>(petit_nombre_en<degres>(texte, lettre + 1)),
                     static_cast<double>(petit_nombre_en<2>(texte, lettre + 1 + degres)),
                     en_decimal(chiffres_autour_du_point<2, 2>(texte, lettre + 3 + degres), 2),
                     valeur))
        return false;
    if (negative) valeur = -valeur;
    return true;
}

// The two coordinates of a line of the pattern (32 bytes readable at `texte`): the length of
// the pattern (the longitude's blank included), or 0 when the line is not of it.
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
        if (!secondes_collees_en<2>(texte, 3, sud, latitude) ||
            !secondes_collees_en<3>(texte, lettre_longitude, ouest, longitude))
            return 0;
        return 26;
    } else {
        if (!degres_minutes_en<2, 0, 5>(texte, 3, sud, latitude) ||
            !degres_minutes_en<3, 0, 5>(texte, lettre_longitude, ouest, longitude))
            return 0;
        return 28;
    }
}

// The value of a packed coordinate's number read forward: 1 to 3 digits of degrees before the
// minutes' two digits (and the seconds' two).
template <bool secondes>
[[gnu::always_inline]] inline bool valeur_collee(const nombre_a_point& nombre, bool negative,
                                                 double& valeur) {
    constexpr unsigned apres_degres = secondes ? 4 : 2;
    if (nombre.nb_entiers <= apres_degres || nombre.nb_entiers > apres_degres + 3) return false;
    auto entiers = static_cast<std::int32_t>(nombre.entiers);
    bool lue = false;
    if constexpr (!secondes)
        lue = sexagesimal(static_cast<double>(entiers / 100), nombre.queue(), valeur);
    else
        lue = sexagesimal(static_cast<double>(entiers / 10000),
                          static_cast<double>(entiers / 100 % 100), nombre.queue(), valeur);
    if (lue && negative) valeur = -valeur;
    return lue;
}

// A packed coordinate read forward: its letter and its number.
template <bool secondes>
[[gnu::always_inline]] inline bool colle_en_avant(curseur& c, char positive, char negative,
                                                  double& valeur) {
    bool lue = false;
    bool negative_lue = c.lettre(positive, negative, lue);
    if (!lue) return false;
    nombre_a_point nombre;
    return lire_nombre_a_point(c, nombre) && valeur_collee<secondes>(nombre, negative_lue, valeur);
}

// Both coordinates read forward from the first one's letter.
template <bool secondes>
bool colles_en_avant(curseur c, double& latitude, double& longitude) {
    if (!colle_en_avant<secondes>(c, 'N', 'S', latitude)) return false;
    c.sauter_blancs();
    return colle_en_avant<secondes>(c, 'E', 'W', longitude);
}

// The exact rule for one number: nothing when the text is not of that form or the minutes
// (or the seconds) reach 60.
std::optional<double> degres_minutes_colles(std::string_view texte);
std::optional<double> degres_minutes_secondes_colles(std::string_view texte);

// The exact rule for a line's first two words, each marked by a sign, its letter or nothing.
bool lire_colles(const champs_ligne& champs, bool secondes, double& latitude, double& longitude);

}  // namespace trelvix
