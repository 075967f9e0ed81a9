#pragma once

#include <memory>
#include <string_view>

#include "conversion/lecture/lecteur_xml.h"

namespace trelvix {

// Whether a root written `nom` (its prefix included) is an IGN Rando itinéraire's:
// "RANDONNEE", the name that lets a file be replaced by a new itinéraire
// (itineraire_remplacable.cpp).
bool racine_randonnee(std::string_view nom);

// The reader of an IGN Rando itinéraire, as it streams in: each "ETAPE" (one inside another is
// part of it) is a step, handed over as it closes, in document order: its first "POSITION"
// child's text (position_randonnee.h) and, when the reading takes the details, its last
// readable "ALTITUDE" child's, in metres (details_etape.h: altitude_dm). An "ETAPE" without a
// position that can be read is left out, and the report, when there is one, notes the line
// where it opens. Every other element (the header, the count, a date, names...) is ignored.
// The document is one track of one segment.
std::unique_ptr<lecteur_xml> lecteur_randonnee(const contexte_lecture& contexte);

}  // namespace trelvix
