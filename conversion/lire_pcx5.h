#pragma once

#include <string_view>

#include "fichier_entree.h"
#include "table_etapes.h"

namespace trelvix {

// Reads the whole track into `table`: one cell per line whose first byte is "T".
void lire_PCX5(fichier_entree& entree, table_etapes& table);

// Fills `cellule` from the text of one track-point line (its first longueur_gardee bytes).
void lire_point(std::string_view ligne, Etape& cellule);

}  // namespace trelvix
