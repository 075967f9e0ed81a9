#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "conversion/fichiers/operations_fichiers.h"

namespace trelvix::cli {

// Whether the status text "Conversion terminée" is printed after a conversion that ends well.
enum class texte_statut { affiche, tu };

// Converts the track `entree` into the itinéraire `sortie` through `operations`, then tells
// on `erreurs` how it went: a failure's message naming the file in cause and explaining its
// number (message_cli.h), or else what the reader could not read in the track `nom`
// (bilan_cli.h), each line starting with `prefixe`, and, when asked, the status text; with
// options.silencieux, only a failure. With options.bilan, the track's summary follows a success
// ("trace.gpx : 3,09 km ; ..."), -q or not. Returns the exit code.
int convertir_une_trace(const std::string& entree, const std::string& sortie,
                        operations_fichiers& operations, std::string_view nom,
                        std::string_view prefixe, texte_statut statut, std::ostream& erreurs,
                        const options_cli& options = {});

}  // namespace trelvix::cli
