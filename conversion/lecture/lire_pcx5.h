#pragma once

#include "conversion/etapes/destination_etapes.h"
#include "conversion/fichiers/fichier_entree.h"
#include "conversion/lecture/bilan_lecture.h"
#include "conversion/lecture/options_lecture.h"

namespace trelvix {

// Reads the whole track and hands each step to `destination` as it is read: one step per line
// whose first byte is "T", its position read as the track's "U" and "M" lines (and the "G"
// and "D" lines of CompeGPS and G7ToWin files) say (lecture_positions.h). A file with no such
// line at all gives its routes instead, handed over once the track is read, their number
// announced first: one step per "W" line after an "R" line whose position is recognised.
// When `bilan` is given, it tells which "T" lines were not recognised, how many steps the
// itinéraire has, and the first datum named that is not known. With options.details, each
// step gets the altitude and time its line gives (details_pcx5.h).
void lire_PCX5(fichier_entree& entree, destination_etapes& destination,
               bilan_lecture* bilan = nullptr, options_lecture options = {});

}  // namespace trelvix
