#include "conversion/erreurs/messages_erreur.h"

#include "conversion/erreurs/table_erreurs.h"

namespace trelvix {

std::string message_erreur(int numero) {
    const erreur_connue* erreur = erreur_de_table(numero);
    std::string message = erreur && !erreur->message.empty()
                              ? std::string(erreur->message)
                              : "Erreur E/S " + std::to_string(numero);
    // Every message ends with a letter or a digit, so each takes a full stop.
    return message + '.';
}

}  // namespace trelvix
