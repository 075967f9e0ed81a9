#pragma once

#include <string>
#include <string_view>

#include "fichier_sortie.h"
#include "table_etapes.h"

namespace trelvix {

// Writes the table as an IGN Rando route document (".rdn", windows-1252, CR LF lines).
void ecrire_IGN(fichier_sortie& sortie, const table_etapes& table);

// Appends `texte` to `destination` as XML character data: "&", "<", ">" as entities,
// bytes no XML 1.0 document may hold as "?", every other byte as it is.
void ajouter_texte_xml(std::string& destination, std::string_view texte);

}  // namespace trelvix
