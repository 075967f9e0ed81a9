#pragma once

#include <string>
#include <string_view>

#include "fichier_sortie.h"
#include "table_etapes.h"

namespace trelvix {

// Writes the table as an IGN Rando route document (".rdn", windows-1252, CR LF lines).
void ecrire_IGN(fichier_sortie& sortie, const table_etapes& table);

}  // namespace trelvix
