/*
 * Joins the message for the error number to an explanation, worded with the file name when the
 * failure carries one, and the line number.
 */
#include "texte_boite_erreur.h"

#include "fichiers/explications_erreur.h"

namespace trelvix {

std::string texte_boite_erreur(const erreur_es& erreur) {
    const int numero = erreur.numero();
    return message_erreur(numero) + '\n' +
           avec_ligne(erreur.fichier().empty() ? explication(numero)
                                               : explication_fichier(erreur.fichier(), numero),
                      erreur.ligne());
}

}  // namespace trelvix
