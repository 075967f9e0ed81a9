#pragma once

#include <vector>

#include "conversion/bilan/bilan.h"
#include "conversion/lecture/bibliotheque_proj.h"
#include "window/commun/apercu.h"
#include "window/commun/echantillon_trace.h"

namespace trelvix {

// The drawing of a track from its kept steps (echantillon_trace.h) and its summary, in the
// drawing's area (places_apercu.h):
// - the outline, to scale and north up in a plane centred on the track (plan_apercu.h): each
//   segment a line of its own, each join between segments or tracks a dashed line, the start
//   and the end marked; a scale bar of a round length; the coordinates of the outline's
//   top left and bottom right corners;
// - the profile, when the track has altitudes and a distance: altitude against distance
//   along the track, the lowest and highest altitudes and the distance on its axes.
// No step with a position: the text "Aucun point de trace" alone.
dessin_apercu dessiner_apercu(const std::vector<point_echantillon>& points, const bilan& resume,
                              const fonctions_proj* proj = charger_proj());

}  // namespace trelvix
