#include "conversion_simple.h"

#include "conversion_une_trace.h"
#include "nom_affichable.h"

namespace trelvix::cli {

int convertir_simple(const std::string& entree, const std::string& sortie, std::ostream& erreurs,
                     operations_flux_standard::flux_fermes fermes) {
    operations_flux_standard operations(fermes);
    return convertir_une_trace(entree, sortie, operations, nom_trace(entree), "",
                               texte_statut::affiche, erreurs);
}

}  // namespace trelvix::cli
