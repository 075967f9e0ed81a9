#pragma once

#include <optional>
#include <string_view>

#include "conversion/lecture/geodesie.h"

namespace trelvix {

// The datum a track names by a "G" line (CompeGPS) or a "D" line (G7ToWin), as those
// programs spell it: "WGS 84", "WGS-72", "European 1950", "NAD27 CONUS", "OSGB36", "NTF",
// "Potsdam/Rauenberg" ... Case, blanks, hyphens, slashes and brackets do not count
// ("wgs84" is "WGS 84"). Its parameters are those an "M" line would give (WGS 84 minus the
// datum); WGS 84's are all zero. Nothing for a name the table does not hold.
std::optional<datum_pcx5> datum_nomme(std::string_view nom);

}  // namespace trelvix
