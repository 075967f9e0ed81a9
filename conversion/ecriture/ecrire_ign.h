#pragma once

#include <span>
#include <string>
#include <string_view>

#include "conversion/etapes/table_etapes.h"
#include "conversion/fichiers/fichier_sortie.h"

namespace trelvix {

// Writes the table as an IGN Rando itinéraire document (".rdn", windows-1252, CR LF lines).
// With `altitudes`, each step that has one gets its altitude in metres on a line of its own
// after its position ("<ALTITUDE>1235.0</ALTITUDE>"); without, the steps hold their positions
// only.
void ecrire_IGN(fichier_sortie& sortie, const table_etapes& table, bool altitudes = false);

// The same document in three parts, for steps written as they come: what comes before the
// steps (the count `nb_etapes` written as given, from position_nb_etapes on), one step (at
// most taille_etape_max bytes, taille_etape_altitude_max with its altitude), and what follows
// the steps.
inline constexpr std::size_t position_nb_etapes = 178;
inline constexpr std::size_t taille_etape_max = 150;
inline constexpr std::size_t taille_etape_altitude_max = taille_etape_max + 36;
void ecrire_debut_IGN(fichier_sortie& sortie, std::string_view nb_etapes);
void ecrire_etape_IGN(fichier_sortie& sortie, const Etape& cellule, bool altitudes = false);
// Steps one after the other, as ecrire_etape_IGN() writes each, when their cells are as a lot's
// (lot_etapes.h): nothing to escape or to test, every length known.
void ecrire_etapes_en_cadre_IGN(fichier_sortie& sortie, std::span<const Etape> cellules,
                                bool altitudes = false);
void ecrire_fin_IGN(fichier_sortie& sortie);

}  // namespace trelvix
