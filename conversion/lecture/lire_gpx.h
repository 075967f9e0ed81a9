#pragma once

#include <memory>

#include "conversion/lecture/espaces_de_noms.h"
#include "conversion/lecture/lecteur_xml.h"

namespace trelvix {

// Whether `racine` is GPX's root: "gpx" in the GPX 1.0 or 1.1 namespace, or in none.
bool racine_gpx(const nom_xml& racine);

// The reader of a GPX document (1.0 or 1.1, or without namespace), as it streams in: it hands
// each step to the destination as it is read: every "trkpt" of every "trk" and "trkseg", in
// document order; a document without any "trkpt" gives every "rtept" of every "rte" instead,
// handed over at the end, their number announced first, each step with its route's number
// (Etape::route). Waypoints give no step: with options.points_de_passage, each "wpt" of the root
// with a usable position goes to the destination as a waypoint, with its "ele", "time",
// "name", "cmt" and "desc"; one without is left out and noted as a point is. Nothing
// inside "extensions" is read, nor any element of another namespace: a prefix declared
// nowhere refuses the document only on an element it reads (gpx, trk, trkseg, trkpt, rte,
// rtept, extensions) or on a point's "lat" and "lon", with erreur_es(erreur_gpx_mal_forme)
// and the line. A position is the "lat" and "lon" attributes (nombre_gpx.h), |lat| <= 90,
// |lon| <= 180, written as a worked-out position; a point without a usable one is left out,
// and the report, when there is one, notes its line.
std::unique_ptr<lecteur_xml> lecteur_GPX(const contexte_lecture& contexte);

}  // namespace trelvix
