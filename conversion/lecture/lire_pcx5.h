#pragma once

#include <string_view>

#include "ecriture/table_etapes.h"
#include "fichiers/fichier_entree.h"
#include "lecture/bilan_lecture.h"

namespace trelvix {

// Reads the whole track into `table`: one cell per line whose first byte is "T", its
// position read as the track's "U" and "M" lines say (lecture_positions.h). A file with no
// such line at all gives its routes instead: one cell per "W" line after an "R" line whose
// position is recognised. When `bilan` is given, it tells which "T" lines were not
// recognised and how many steps the route has.
void lire_PCX5(fichier_entree& entree, table_etapes& table, bilan_lecture* bilan = nullptr);

// Reads the whole track as lire_PCX5 does, but hands each track point over as it is read:
// destination.preparer() gives an empty cell, destination.garder() takes it once filled.
// Returns the routes' steps, which count only when no track point was handed over (empty
// otherwise). Leaves bilan->nb_etapes to the caller.
template <class Destination>
table_etapes lire_points(fichier_entree& entree, Destination& destination, bilan_lecture* bilan);

// Fills `cellule` from the text of one track-point line (its first longueur_gardee bytes)
// by the lettered reading: the text after "N" or "S" (which adds a "-"), at most 10 bytes,
// and the text after "E" or "W", at most 11 bytes, the letter giving the sign.
void lire_point(std::string_view ligne, Etape& cellule);

}  // namespace trelvix
