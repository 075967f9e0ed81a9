#include "cli/bilan_cli.h"

#include "cli/nom_affichable.h"

namespace trelvix::cli {

namespace {

// One message per line kept ("trace.txt:12 : ..."), then the total when there were more.
void afficher_lignes(std::string_view nom_trace,
                     const std::array<std::int64_t, bilan_lecture::lignes_gardees>& premieres,
                     std::int64_t nombre, std::string_view chaque, std::string_view en_tout,
                     std::ostream& erreurs) {
    // Only the first entries of the array are filled. With 12 bad lines and ten kept, ten messages
    // are followed by a total of 12; with three, no total is needed.
    const std::size_t montrees = bilan_lecture::gardees(nombre);
    for (std::size_t k = 0; k < montrees; ++k)
        erreurs << nom_trace << ':' << premieres[k] << " : " << chaque << '\n';
    if (nombre > static_cast<std::int64_t>(montrees))
        erreurs << nom_trace << " : " << nombre << ' ' << en_tout << '\n';
}

}  // namespace

void afficher_bilan_lecture(std::string_view nom_trace, const bilan_lecture& bilan,
                            std::string_view prefixe_vide, std::ostream& erreurs) {
    if (bilan.sans_proj)
        erreurs << nom_trace << " : bibliothèque PROJ absente, grilles et datums non convertis\n";
    if (bilan.ligne_datum_inconnu != 0)
        erreurs << nom_trace << ':' << bilan.ligne_datum_inconnu << " : datum inconnu \""
                << nom_affichable(bilan.datum_inconnu)
                << "\", positions recopiées sans changement de datum\n";
    afficher_lignes(nom_trace, bilan.premieres_non_reconnues, bilan.nb_non_reconnues,
                    "position non reconnue, recopiée telle quelle",
                    "positions non reconnues en tout, recopiées telles quelles", erreurs);
    afficher_lignes(nom_trace, bilan.premiers_points_ignores, bilan.nb_points_ignores,
                    "point sans position utilisable, ignoré",
                    "points sans position utilisable en tout, ignorés", erreurs);
    if (bilan.nb_etapes == 0) erreurs << prefixe_vide << "aucun point de trace ni de route\n";
}

void afficher_amincissement(std::string_view nom_trace, const std::optional<amincissement>& aminci,
                            std::ostream& erreurs) {
    if (aminci && aminci->sans_proj)
        erreurs << nom_trace << " : bibliothèque PROJ absente, trace non allégée\n";
}

}  // namespace trelvix::cli
