#pragma once

#include "etapes/destination_etapes.h"
#include "fichiers/fichier_entree.h"
#include "lecture/bilan_lecture.h"

namespace trelvix {

// Reads a track of either format: XML when its first bytes other than blanks (after a UTF-8
// byte order mark) are "<?xml" or "<gpx", read as GPX (lire_gpx.h); anything else as PCX5
// (lire_pcx5.h). The file's name decides nothing.
void lire_trace(fichier_entree& entree, destination_etapes& destination,
                bilan_lecture* bilan = nullptr);

}  // namespace trelvix
