#include "window/commun/statut_conversion.h"

#include "conversion/messages.h"

namespace trelvix {

namespace {

// The most characters a list of line numbers makes the text: as long as the missing-choice
// text.
constexpr std::size_t caracteres_au_plus = 64;

std::size_t nb_caracteres(std::string_view texte) {
    std::size_t n = 0;
    for (char c : texte)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// "3 lignes non reconnues", then " : 11, 12, 15" with the first `montrees` line numbers, and
// "…" when some are not shown; the count alone when none is.
std::string non_reconnues(const bilan_lecture& bilan, std::size_t montrees) {
    const bool une = bilan.nb_non_reconnues == 1;
    std::string texte = std::to_string(bilan.nb_non_reconnues) +
                        (une ? " ligne non reconnue" : " lignes non reconnues");
    for (std::size_t k = 0; k < montrees; ++k)
        texte += (k == 0 ? " : " : ", ") + std::to_string(bilan.premieres_non_reconnues[k]);
    if (montrees > 0 && static_cast<std::int64_t>(montrees) < bilan.nb_non_reconnues) texte += "…";
    return texte;
}

// What comes before the unrecognised lines.
std::string debut_statut(const bilan_lecture& bilan, bool non_allegee) {
    std::string statut(statut_termine);
    if (bilan.nb_etapes == 0) statut += " ; aucun point de trace";
    if (bilan.sans_proj) statut += " ; sans PROJ, grilles et datums non convertis";
    if (non_allegee)
        statut += bilan.sans_proj ? " ; trace non allégée" : " ; sans PROJ, trace non allégée";
    if (bilan.ligne_datum_inconnu != 0)
        statut += " ; datum inconnu ligne " + std::to_string(bilan.ligne_datum_inconnu);
    if (bilan.nb_points_ignores > 0)
        statut += " ; " + std::to_string(bilan.nb_points_ignores) +
                  (bilan.nb_points_ignores == 1 ? " point sans position ignoré"
                                                : " points sans position ignorés");
    return statut;
}

}  // namespace

std::string statut_conversion(const bilan_lecture& bilan, const tient_statut& tient,
                              bool non_allegee) {
    std::string statut = debut_statut(bilan, non_allegee);
    if (bilan.nb_non_reconnues == 0 || bilan.sans_proj) return statut_ajuste(statut, tient);
    statut += " ; ";
    // As many line numbers as fit, at least the first when it fits; else the count alone.
    for (std::size_t montrees = bilan.nb_lignes_gardees(); montrees > 0; --montrees) {
        std::string essai = statut + non_reconnues(bilan, montrees);
        if ((montrees == 1 || nb_caracteres(essai) <= caracteres_au_plus) && tient(essai))
            return essai;
    }
    return statut_ajuste(statut + non_reconnues(bilan, 0), tient);
}

std::string statut_a_montrer(std::string_view statut, const bilan_lecture& bilan,
                             const tient_statut& tient, bool non_allegee) {
    if (statut == statut_termine) return statut_conversion(bilan, tient, non_allegee);
    return std::string(statut);
}

}  // namespace trelvix
