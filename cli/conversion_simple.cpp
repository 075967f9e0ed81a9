#include "cli/conversion_simple.h"

#include "cli/conversion_par_trace.h"
#include "cli/conversion_une_trace.h"
#include "cli/nom_affichable.h"

namespace trelvix::cli {

int convertir_simple(const std::string& entree, const std::string& sortie, std::ostream& erreurs,
                     flux_fermes fermes, const options_cli& options) {
    const std::unique_ptr<operations_fichiers> operations = operations_flux_standard(fermes);
    if (options.par_trace)
        return convertir_par_trace_cli(entree, sortie, *operations, nom_trace(entree), "",
                                       texte_statut::affiche, erreurs, options, false);
    return convertir_une_trace(entree, sortie, *operations, nom_trace(entree), "",
                               texte_statut::affiche, erreurs, options);
}

}  // namespace trelvix::cli
