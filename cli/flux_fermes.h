#pragma once

#include "conversion/fichiers/operations_flux_standard.h"

namespace trelvix::cli {

// Opens /dev/null in place of each standard stream (0 to 2) that was closed when the
// program started, so that no file the program opens later takes that number and passes
// for it; tells which of input and output were closed.
flux_fermes reouvrir_flux_fermes();

}  // namespace trelvix::cli
