/*
 * Calls the handler and shows an erreur_es in a box; an exception of an unrelated type passes on
 * to the caller.
 */
#include "gestionnaire_protege.h"

#include "boite_erreur.h"
#include "fichiers/erreur_es.h"

namespace trelvix {

void executer_gestionnaire(QWidget* fenetre, const std::function<void()>& gestionnaire) {
    try {
        gestionnaire();
    } catch (const erreur_es& erreur) {
        montrer_boite_erreur(fenetre, erreur);
    }
}

}  // namespace trelvix
