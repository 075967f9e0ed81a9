#include "window/qt/gestionnaire_protege.h"

#include "conversion/erreurs/erreur_es.h"
#include "window/qt/boite_erreur.h"

namespace trelvix {

void executer_gestionnaire(QWidget* fenetre, const std::function<void()>& gestionnaire) {
    try {
        gestionnaire();
    } catch (const erreur_es& erreur) {
        montrer_boite_erreur(fenetre, erreur);
    }
}

}  // namespace trelvix
