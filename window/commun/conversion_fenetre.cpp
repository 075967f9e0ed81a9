#include "window/commun/conversion_fenetre.h"

#include <optional>

#include "conversion/amincissement.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/fichier_en_cause.h"
#include "window/commun/statut_conversion.h"

namespace trelvix {

void convertir_avec_options(const etat_selection& selection, const options_fenetre& options,
                            const afficheur_statut& afficher_statut,
                            compte_rendu_fenetre& compte_rendu, operations_fichiers& operations) {
    etat_selection avec_options = selection;
    avec_options.altitudes = options.altitudes;
    std::optional<amincissement> aminci;
    if (options.points != 0)
        aminci.emplace(amincissement{.points = options.points, .ecart = std::nullopt});
    fichier_en_cause suivies(operations, selection.chemin_PCX5);
    try {
        // The run has thinned, or found it could not, before it tells its status.
        const afficheur_statut dire = [&](std::string_view statut) {
            compte_rendu.non_allegee = aminci && aminci->sans_proj;
            afficher_statut(statut);
        };
        convertir(avec_options, dire, suivies, &compte_rendu.lecture, nullptr,
                  aminci ? &*aminci : nullptr);
    } catch (const erreur_es& erreur) {
        if (!erreur.fichier().empty()) throw;
        throw erreur_es(erreur, suivies.chemin());
    }
}

void convertir_depuis_fenetre(const etat_selection& selection, const options_fenetre& options,
                              const std::function<void(std::string_view)>& montrer_statut,
                              const tient_statut& tient) {
    compte_rendu_fenetre compte_rendu;
    convertir_avec_options(
        selection, options,
        [&](std::string_view statut) {
            montrer_statut(
                statut_a_montrer(statut, compte_rendu.lecture, tient, compte_rendu.non_allegee));
        },
        compte_rendu);
}

}  // namespace trelvix
