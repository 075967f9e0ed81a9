#pragma once

#include "conversion/etapes/destination_etapes.h"
#include "conversion/fichiers/fichier_entree.h"
#include "conversion/lecture/bilan_lecture.h"
#include "conversion/lecture/options_lecture.h"

namespace trelvix {

// Reads a track of either format: XML when its first character other than blanks, after a
// byte order mark, is "<" in UTF-8, UTF-16 or UTF-32 (debut_trace.h), read as an XML track
// (lire_xml.h); anything else as PCX5 (lire_pcx5.h). The file's name decides nothing, nor
// the size of the pieces it comes in: its first bytes are gathered until they decide, within
// its first block (fichier_entree::taille_bloc); a track whose first block is all blanks is
// PCX5. `options`: what each step takes besides its position (options_lecture.h).
void lire_trace(fichier_entree& entree, destination_etapes& destination,
                bilan_lecture* bilan = nullptr, options_lecture options = {});

}  // namespace trelvix
