#include "conversion/lecture/bibliotheque_proj.h"

namespace trelvix {

// On Windows PROJ is linked into the program (built from the same sources as the Linux
// build's, scripts/construire_bibliotheques_windows.sh): it is always there. The transformations
// are written out in full, so no PROJ data file is needed either.
const fonctions_proj* charger_proj() {
    static const fonctions_proj fonctions{
        proj_context_create, proj_context_destroy, proj_log_level, proj_log_func,    proj_create,
        proj_destroy,        proj_trans,           proj_errno,     proj_errno_reset, geod_init,
        geod_inverse,
    };
    return &fonctions;
}

}  // namespace trelvix
