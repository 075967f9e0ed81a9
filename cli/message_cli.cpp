#include "message_cli.h"

#include "fichiers/explications_erreur.h"
#include "fichiers/operations_flux_standard.h"
#include "nom_affichable.h"

namespace trelvix::cli {

std::string message_cli(std::string_view nom, int numero) {
    return std::string(nom) + " : " + message_explique(numero);
}

std::string message_cli(std::string_view nom, const erreur_es& erreur) {
    return std::string(nom) + " : " +
           avec_ligne(message_explique(erreur.numero(), erreur.precision()), erreur.ligne());
}

std::string nom_en_cause(const fichier_en_cause& suivies) {
    if (suivies.est_la_trace()) return nom_trace(suivies.chemin());
    return suivies.chemin() == nom_flux_standard ? "sortie standard"
                                                 : nom_affichable(suivies.chemin());
}

}  // namespace trelvix::cli
