/*
 * Extends the finished conversion's status with what the reader reported, and lets other statuses
 * through unchanged. The notices are added in a fixed order, with the unrecognised lines last
 * because their list is cut to the room left.
 */
#include "statut_conversion.h"

#include "messages.h"

namespace trelvix {

namespace {

// The status line's room, in characters: as long as the missing-choice text.
constexpr std::size_t caracteres_au_plus = 64;

std::size_t nb_caracteres(std::string_view texte) {
    std::size_t n = 0;
    for (char c : texte)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// "3 lignes non reconnues : 11, 12, 15…", with the line numbers that fit after `avant`
// characters; at least the first.
std::string non_reconnues(const bilan_lecture& bilan, std::size_t avant) {
    const bool une = bilan.nb_non_reconnues == 1;
    std::string texte = std::to_string(bilan.nb_non_reconnues) +
                        (une ? " ligne non reconnue : " : " lignes non reconnues : ");
    std::size_t montrees = 0;
    for (; montrees < bilan.nb_lignes_gardees(); ++montrees) {
        const std::string numero =
            (montrees == 0 ? "" : ", ") + std::to_string(bilan.premieres_non_reconnues[montrees]);
        const bool toutes = static_cast<std::int64_t>(montrees + 1) == bilan.nb_non_reconnues;
        // Keeps one place for "…" unless this number completes the list. With 20 bad lines from 11
        // on, after "Conversion terminée ; ", the text before the numbers takes 48 characters; 11
        // to 14 bring it to 62, or 63 with "…", and 15 would need 67.
        const std::size_t longueur =
            avant + nb_caracteres(texte) + numero.size() + (toutes ? 0 : 1);
        if (montrees > 0 && longueur > caracteres_au_plus) break;
        texte += numero;
    }
    // Also reached when the reader kept fewer line numbers than it counted.
    if (static_cast<std::int64_t>(montrees) < bilan.nb_non_reconnues) texte += "…";
    return texte;
}

}  // namespace

std::string statut_conversion(const bilan_lecture& bilan) {
    std::string statut(statut_termine);
    if (bilan.sans_proj) statut += " ; sans PROJ, grilles et datums non convertis";
    // Zero stands for no unknown datum.
    if (bilan.ligne_datum_inconnu != 0)
        statut += " ; datum inconnu ligne " + std::to_string(bilan.ligne_datum_inconnu);
    if (bilan.nb_points_ignores > 0)
        statut += " ; " + std::to_string(bilan.nb_points_ignores) +
                  (bilan.nb_points_ignores == 1 ? " point sans position ignoré"
                                                : " points sans position ignorés");
    // Without PROJ, its notice stands alone and no line numbers follow.
    if (bilan.nb_non_reconnues > 0 && !bilan.sans_proj) {
        statut += " ; ";
        // Measured after " ; " is added, so the separator counts against the room.
        statut += non_reconnues(bilan, nb_caracteres(statut));
    }
    return statut;
}

std::string statut_a_montrer(std::string_view statut, const bilan_lecture& bilan) {
    if (statut == statut_termine) return statut_conversion(bilan);
    return std::string(statut);
}

}  // namespace trelvix
