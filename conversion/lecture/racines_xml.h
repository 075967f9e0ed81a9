#pragma once

#include <memory>

#include "conversion/lecture/lecteur_xml.h"

namespace trelvix {

// The reader for a document whose root is `racine`: the one place that lists the roots an XML
// track may have (GPX's "gpx", an IGN Rando itinéraire's "RANDONNEE"). Null for any other
// root: the document is refused.
std::unique_ptr<lecteur_xml> lecteur_de_racine(const element_xml& racine,
                                               const contexte_lecture& contexte);

}  // namespace trelvix
