#pragma once

#include <string>
#include <string_view>

#include "conversion/etat_selection.h"
#include "window/commun/suffixe_ign.h"

namespace trelvix {

// The itinéraire a window proposes for the track `chemin_trace` (a full path): in the track's
// folder, the track's name with ".rdn" in place of its last extension ("/randos/Col.v2.gpx"
// gives "/randos/Col.v2.rdn"), or added to a name without one ("trace", ".trace" and "trace."
// give "trace.rdn", ".trace.rdn" and "trace.rdn"). Folders end at `separateurs`. With
// `suffixe`, that suffix in place of ".rdn".
std::string itineraire_propose(std::string_view chemin_trace, std::string_view separateurs,
                               std::string_view suffixe = suffixe_IGN);

// What a window proposes to write for the track: the itinéraire beside it, or, for a track that
// is itself an itinéraire (its name ends in ".rdn", in any case), a GPX beside it, since the
// itinéraire beside it would be the track itself.
struct sortie_proposee {
    std::string chemin;
    format_sortie format = format_sortie::itineraire;
};
sortie_proposee sortie_proposee_pour(std::string_view chemin_trace, std::string_view separateurs);

}  // namespace trelvix
