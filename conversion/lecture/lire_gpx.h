#pragma once

#include "etapes/destination_etapes.h"
#include "fichiers/fichier_entree.h"
#include "lecture/bilan_lecture.h"

namespace trelvix {

// Reads a GPX document (1.0 or 1.1, or without namespace) as it streams in, through expat,
// and hands each step to `destination` as it is read: every "trkpt" of every "trk" and
// "trkseg", in document order; a document without any "trkpt" gives every "rtept" of every
// "rte" instead, handed over at the end, their number announced first. Waypoints give no
// step, and nothing inside "extensions" is read. A position is the "lat" and "lon"
// attributes, decimal numbers as XML Schema writes them, |lat| <= 90, |lon| <= 180, written
// as a worked-out position; a point without a usable one is left out, and `bilan`, when
// given, notes its line. A document that is not well-formed, or whose root is not GPX's
// "gpx", throws erreur_es(erreur_gpx_mal_forme) with the line where it went wrong.
void lire_GPX(fichier_entree& entree, destination_etapes& destination,
              bilan_lecture* bilan = nullptr);

}  // namespace trelvix
