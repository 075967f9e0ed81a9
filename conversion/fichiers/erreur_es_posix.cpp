/*
 * Turns an errno value and its path into a thrown erreur_es.
 */
#include "fichiers/erreur_es.h"

#include "fichiers/numeros_erreur.h"

namespace trelvix {

void echec_systeme(int valeur_errno, std::string_view chemin) {
    throw erreur_es(numero_pour_errno(valeur_errno, chemin));
}

}  // namespace trelvix
