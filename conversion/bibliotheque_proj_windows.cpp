#include "bibliotheque_proj.h"

namespace trelvix {

// The Windows build has no PROJ: positions that need it are not recognised, as on a system
// where the library is missing.
const fonctions_proj* charger_proj() {
    return nullptr;
}

}  // namespace trelvix
