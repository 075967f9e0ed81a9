#include "window/commun/conversion_fenetre.h"

#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/fichier_en_cause.h"
#include "window/commun/statut_conversion.h"

namespace trelvix {

void convertir_depuis_fenetre(const etat_selection& selection,
                              const std::function<void(std::string_view)>& montrer_statut,
                              const tient_statut& tient) {
    bilan_lecture bilan;
    fichier_en_cause suivies(operations_systeme(), selection.chemin_PCX5);
    try {
        convertir(
            selection,
            [&](std::string_view statut) {
                montrer_statut(statut_a_montrer(statut, bilan, tient));
            },
            suivies, &bilan);
    } catch (const erreur_es& erreur) {
        if (!erreur.fichier().empty()) throw;
        throw erreur_es(erreur, suivies.chemin());
    }
}

}  // namespace trelvix
