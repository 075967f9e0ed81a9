#include "cli/message_cli.h"

#include "cli/nom_affichable.h"
#include "conversion/erreurs/explications_erreur.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/fichiers/operations_flux_standard.h"

namespace trelvix::cli {

std::string message_cli(std::string_view nom, int numero) {
    // A message whose subject is the file itself is said as a sentence about it, in the words
    // of the error box's second line: "b.gpx : n'est pas un itinéraire, non remplacé".
    if (numero == erreur_pas_un_itineraire) return explication_fichier(nom, numero);
    return std::string(nom) + " : " + message_explique(numero);
}

std::string message_cli(std::string_view nom, const erreur_es& erreur) {
    if (erreur.ligne() <= 0 && erreur.precision().empty()) return message_cli(nom, erreur.numero());
    return std::string(nom) + " : " +
           avec_ligne(message_explique(erreur.numero(), erreur.precision()), erreur.ligne());
}

std::string nom_en_cause(const fichier_en_cause& suivies, const erreur_es& erreur) {
    if (!erreur.fichier().empty() && erreur.fichier() != suivies.chemin())
        return nom_affichable(erreur.fichier());
    if (suivies.est_la_trace()) return nom_trace(suivies.chemin());
    return suivies.chemin() == nom_flux_standard ? "sortie standard"
                                                 : nom_affichable(suivies.chemin());
}

}  // namespace trelvix::cli
