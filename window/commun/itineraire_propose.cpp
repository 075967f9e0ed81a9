#include "window/commun/itineraire_propose.h"

#include "conversion/fichiers/dossier_et_nom.h"
#include "window/commun/suffixe_ign.h"

namespace trelvix {

std::string itineraire_propose(std::string_view chemin_trace, std::string_view separateurs,
                               std::string_view suffixe) {
    const std::size_t debut_nom = debut_du_nom(chemin_trace, separateurs);
    // A dot that starts the name begins no extension.
    const std::size_t point = chemin_trace.find_last_of('.');
    const bool avec_extension = point != std::string_view::npos && point > debut_nom;
    std::string propose(chemin_trace.substr(0, avec_extension ? point : chemin_trace.size()));
    return propose.append(suffixe);
}

sortie_proposee sortie_proposee_pour(std::string_view chemin_trace, std::string_view separateurs) {
    if (finit_par_extension(chemin_trace, suffixe_IGN))
        return {itineraire_propose(chemin_trace, separateurs, suffixe_GPX), format_sortie::gpx};
    return {itineraire_propose(chemin_trace, separateurs), format_sortie::itineraire};
}

}  // namespace trelvix
