#pragma once

#include <ostream>
#include <string>

#include "cli/arguments.h"
#include "conversion/fichiers/operations_flux_standard.h"

namespace trelvix::cli {

// Converts the track `entree` into the itinéraire file `sortie`, written at exactly that path;
// "-" stands for standard input or standard output. The status text once the run has
// ended, or the message of a failure as the error box words it, goes to `erreurs`.
// `fermes` tells which standard streams were closed at start; `options`, what the command
// line asks (arguments.h). Returns the exit code.
int convertir_simple(const std::string& entree, const std::string& sortie, std::ostream& erreurs,
                     flux_fermes fermes = {}, const options_cli& options = {});

}  // namespace trelvix::cli
