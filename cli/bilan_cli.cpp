#include "bilan_cli.h"

#include "nom_affichable.h"

#include <algorithm>

namespace trelvix::cli {

void afficher_bilan_lecture(std::string_view nom_trace, const bilan_lecture& bilan,
                            std::string_view prefixe_vide, std::ostream& erreurs) {
    if (bilan.sans_proj)
        erreurs << nom_trace << " : bibliothèque PROJ absente, grilles et datums non convertis\n";
    if (bilan.ligne_datum_inconnu != 0)
        erreurs << nom_trace << ':' << bilan.ligne_datum_inconnu << " : datum inconnu \""
                << nom_affichable(bilan.datum_inconnu)
                << "\", positions recopiées sans changement de datum\n";
    for (std::size_t k = 0; k < bilan.nb_lignes_gardees(); ++k)
        erreurs << nom_trace << ':' << bilan.premieres_non_reconnues[k]
                << " : position non reconnue, recopiée telle quelle\n";
    if (bilan.nb_non_reconnues > static_cast<std::int64_t>(bilan.nb_lignes_gardees()))
        erreurs << nom_trace << " : " << bilan.nb_non_reconnues
                << " positions non reconnues en tout, recopiées telles quelles\n";
    const std::size_t ignores_montres = std::min(static_cast<std::size_t>(bilan.nb_points_ignores),
                                                 bilan.premiers_points_ignores.size());
    for (std::size_t k = 0; k < ignores_montres; ++k)
        erreurs << nom_trace << ':' << bilan.premiers_points_ignores[k]
                << " : point sans position utilisable, ignoré\n";
    if (bilan.nb_points_ignores > static_cast<std::int64_t>(ignores_montres))
        erreurs << nom_trace << " : " << bilan.nb_points_ignores
                << " points sans position utilisable en tout, ignorés\n";
    if (bilan.nb_etapes == 0) erreurs << prefixe_vide << "aucun point de trace ni de route\n";
}

}  // namespace trelvix::cli
