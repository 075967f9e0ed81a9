#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "conversion/fichiers/operations_fichiers.h"

namespace trelvix::cli {

// Converts each of `fichiers` into `dossier`, under the name nom_sortie() gives. Without such
// a folder, says "Dossier introuvable : DOSSIER." and reads no file. A failing
// file is reported on `erreurs` with its name and the others go on; an input whose itinéraire
// file turns out to be one the batch has already written (the same name, or another name
// of the same file: a link, a disk that ignores case) is not converted and is reported.
// Names are printed with their control bytes escaped.
// With `progression`, a line "[k/n] name" comes before each file. Ends with a count of
// the files converted. With options.silencieux, nothing but the failures, and the count only
// when one failed. Returns the exit code: a failure if any file failed.
int convertir_lot(std::string_view dossier, std::span<const std::string> fichiers,
                  std::ostream& erreurs, bool progression,
                  operations_fichiers& operations = operations_systeme(),
                  const options_cli& options = {});

}  // namespace trelvix::cli
