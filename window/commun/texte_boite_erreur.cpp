#include "window/commun/texte_boite_erreur.h"

#include "conversion/erreurs/explications_erreur.h"

namespace trelvix {

std::string explication_echec(const erreur_es& erreur) {
    const int numero = erreur.numero();
    const std::string& precision = erreur.precision();
    return avec_ligne(erreur.fichier().empty()
                          ? explication(numero, precision)
                          : explication_fichier(erreur.fichier(), numero, precision),
                      erreur.ligne());
}

std::string texte_boite_erreur(const erreur_es& erreur) {
    return message_erreur(erreur.numero()) + '\n' + explication_echec(erreur);
}

}  // namespace trelvix
