#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conversion/etapes/table_etapes.h"
#include "conversion/lecture/bilan_lecture.h"

namespace trelvix::essais {

// A sign of a step as text: nothing for 0.
std::string signe_ecrit(char signe);

// A step as text: latitude sign and text, "|", sign and longitude text.
std::string decrire(const Etape& cellule);

// The steps lire_PCX5 makes of a track file holding `contenu`, each as decrire() writes it;
// `bilan`, when given, is filled by the same reading.
std::vector<std::string> etapes_lues(std::string_view contenu, bilan_lecture* bilan = nullptr);

}  // namespace trelvix::essais
