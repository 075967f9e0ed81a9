#include "tests/fenetre/itineraire_cli.h"

#include <stdexcept>

#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/execution_programme.h"

namespace trelvix::essais {

std::string itineraire_du_cli(const std::string& trace, const std::vector<std::string>& options) {
    dossier_temporaire dossier;
    lancement comment;
    comment.arguments = options;
    comment.arguments.push_back(trace);
    comment.arguments.push_back(dossier / "cli.rdn");
    const resultat_execution resultat = executer(TRELVIX_CLI, comment);
    if (resultat.code != 0) throw std::runtime_error("trelvix-cli : " + resultat.erreurs);
    return lire_fichier(dossier / "cli.rdn");
}

std::string trace_reelle(const std::string& nom) {
    return lire_fichier(std::string(TRACES_REELLES) + "/" + nom);
}

}  // namespace trelvix::essais
