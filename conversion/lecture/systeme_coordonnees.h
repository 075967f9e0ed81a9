#pragma once

namespace trelvix {

// How a track writes its numbers, as its "U" line (or a G7ToWin "M" line) says.
enum class systeme_coordonnees { degres, degres_minutes, degres_minutes_secondes, utm_ups };

}  // namespace trelvix
