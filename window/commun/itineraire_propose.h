#pragma once

#include <string>
#include <string_view>

namespace trelvix {

// The itinéraire a window proposes for the track `chemin_trace` (a full path): in the track's
// folder, the track's name with ".rdn" in place of its last extension ("/randos/Col.v2.gpx"
// gives "/randos/Col.v2.rdn"), or added to a name without one ("trace", ".trace" and "trace."
// give "trace.rdn", ".trace.rdn" and "trace.rdn"). Folders end at `separateurs`.
std::string itineraire_propose(std::string_view chemin_trace, std::string_view separateurs);

}  // namespace trelvix
