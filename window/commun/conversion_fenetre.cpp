#include "window/commun/conversion_fenetre.h"

#include <optional>

#include "conversion/amincissement.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/fichier_en_cause.h"
#include "window/commun/statut_conversion.h"

namespace trelvix {

void convertir_avec_options(const etat_selection& selection, const options_fenetre& options,
                            const afficheur_statut& afficher_statut, bilan_lecture& bilan,
                            operations_fichiers& operations) {
    etat_selection avec_options = selection;
    avec_options.altitudes = options.altitudes;
    std::optional<amincissement> aminci;
    if (options.points != 0)
        aminci.emplace(amincissement{.points = options.points, .ecart = std::nullopt});
    fichier_en_cause suivies(operations, selection.chemin_PCX5);
    try {
        convertir(avec_options, afficher_statut, suivies, &bilan, nullptr,
                  aminci ? &*aminci : nullptr);
    } catch (const erreur_es& erreur) {
        if (!erreur.fichier().empty()) throw;
        throw erreur_es(erreur, suivies.chemin());
    }
}

void convertir_depuis_fenetre(const etat_selection& selection, const options_fenetre& options,
                              const std::function<void(std::string_view)>& montrer_statut,
                              const tient_statut& tient) {
    bilan_lecture bilan;
    convertir_avec_options(
        selection, options,
        [&](std::string_view statut) { montrer_statut(statut_a_montrer(statut, bilan, tient)); },
        bilan);
}

}  // namespace trelvix
