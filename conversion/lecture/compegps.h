#pragma once

#include "conversion/lecture/champs_ligne.h"

namespace trelvix {

// CompeGPS's layout, read whatever the system: a one-letter flag, then each coordinate's
// degrees with decimals, a degree sign and the hemisphere's letter
// ("A 51.3129500000\xBAN 12.4131666667\xBAE"). True when the line's first three words are of
// it; the position is then in `latitude` and `longitude`, to be placed.
bool lire_compegps(const champs_ligne& champs, double& latitude, double& longitude);

}  // namespace trelvix
