#include "conversion/lecture/lecture_rapide.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "conversion/fichiers/fichier_entree.h"
#include "conversion/lecture/colles.h"
#include "conversion/lecture/degres.h"
#include "conversion/lecture/minutes_a_part.h"
#include "conversion/lecture/nombres.h"

namespace trelvix {

namespace {

using enum systeme_coordonnees;

// The receivers' lines of worked-out positions in `systeme`, read by their pattern from 32
// bytes at `texte` that need not all be the line's: the length of the pattern, whose bytes
// hold no line end, once `cellule` is filled; 0, `cellule` untouched, for any other line.
template <systeme_coordonnees systeme>
[[gnu::always_inline]] inline std::size_t calculee_du_motif(const char* texte, Etape& cellule) {
    double latitude = 0, longitude = 0;
    std::size_t longueur = 0;
    if constexpr (systeme == degres)
        longueur = a_part_du_motif(texte, latitude, longitude);
    else if constexpr (systeme == degres_minutes)
        longueur = colles_du_motif<false>(texte, latitude, longitude);
    else if constexpr (systeme == degres_minutes_secondes)
        longueur = colles_du_motif<true>(texte, latitude, longitude);
    if (longueur && ecrire_position_calculee(latitude, longitude, cellule)) return longueur;
    return 0;
}

// A worked-out position read forward through the line: packed numbers only in the systems
// of packed numbers.
template <systeme_coordonnees systeme>
bool calculee_en_avant(std::string_view ligne, Etape& cellule) {
    constexpr bool colles = systeme == degres_minutes || systeme == degres_minutes_secondes;
    curseur c{ligne.data() + 1, ligne.data() + ligne.size()};
    c.sauter_blancs();
    double latitude = 0, longitude = 0;
    bool lue =
        (colles && colles_en_avant<systeme == degres_minutes_secondes>(c, latitude, longitude)) ||
        minutes_a_part_en_avant(c, latitude, longitude);
    return lue && ecrire_position_calculee(latitude, longitude, cellule);
}

// One line in `systeme`, made once for each system so that every division has a constant
// divisor: the patterns first, then the readings forward.
template <systeme_coordonnees systeme>
[[gnu::always_inline]] inline bool lire_une_trace(std::string_view ligne, Etape& cellule) {
    if (ligne.empty() || ligne[0] != 'T') return false;
    if constexpr (systeme == degres)
        if (ligne.size() >= 28 && degres_du_motif(ligne.data(), cellule)) return true;
    if (ligne.size() >= 32 && calculee_du_motif<systeme>(ligne.data(), cellule)) return true;
    if (calculee_en_avant<systeme>(ligne, cellule)) return true;
    if constexpr (systeme == degres) return degres_en_cadre(ligne, cellule);
    return false;
}

// The loop of lire_lot_rapide(), made once for each system its readings serve.
template <systeme_coordonnees systeme>
std::size_t lire_lot(std::string_view octets, std::uint64_t avant, lot_etapes& lot,
                     std::string_view& laissee) {
    const char* const debut = octets.data();
    const char* const fin = debut + octets.size();
    const char* p = debut;
    fichier_entree::ligne_simple ligne;
    std::size_t n = lot.nombre;  // kept out of memory through the loop
    // The line at `p` read by a pattern of `motif` bytes, which hold no line end: taken.
    auto prise = [&](std::size_t motif) {
        if (!fichier_entree::ligne_simple_en(p, fin, motif, ligne)) return false;
        p += ligne.suivante;
        lot.octets_lus[n] = avant + static_cast<std::size_t>(p - debut);
        return true;
    };
    for (; n < lot_etapes::taille_max; ++n) {
        Etape& cellule = lot.cellules[n];
        // The commonest line (its "T" checked with its pattern).
        if (systeme == degres && fin - p > 28 && degres_du_motif(p, cellule)) {
            if (!prise(28)) break;
            continue;
        }
        // The receivers' lines of worked-out positions, the same way.
        if (fin - p >= 32) {
            if (std::size_t motif = calculee_du_motif<systeme>(p, cellule)) {
                if (!prise(motif)) break;
                continue;
            }
        }
        if (p == fin || *p != 'T' || !fichier_entree::ligne_simple_en(p, fin, 0, ligne)) break;
        p += ligne.suivante;
        if (!lire_une_trace<systeme>(ligne.texte, cellule)) {
            laissee = ligne.texte;
            break;
        }
        lot.octets_lus[n] = avant + static_cast<std::size_t>(p - debut);
    }
    lot.nombre = n;
    return static_cast<std::size_t>(p - debut);
}

}  // namespace

bool lire_trace_rapide(std::string_view ligne, systeme_coordonnees systeme, Etape& cellule) {
    switch (systeme) {
        case degres:
            return lire_une_trace<degres>(ligne, cellule);
        case degres_minutes:
            return lire_une_trace<degres_minutes>(ligne, cellule);
        case degres_minutes_secondes:
            return lire_une_trace<degres_minutes_secondes>(ligne, cellule);
        case utm_ups:
            break;
    }
    return false;
}

std::size_t lire_lot_rapide(std::string_view octets, std::uint64_t avant,
                            systeme_coordonnees systeme, lot_etapes& lot,
                            std::string_view& laissee) {
    laissee = {};
    switch (systeme) {
        case degres:
            return lire_lot<degres>(octets, avant, lot, laissee);
        case degres_minutes:
            return lire_lot<degres_minutes>(octets, avant, lot, laissee);
        case degres_minutes_secondes:
            return lire_lot<degres_minutes_secondes>(octets, avant, lot, laissee);
        case utm_ups:
            break;
    }
    return 0;
}

}  // namespace trelvix
