#pragma once

#include <string>

namespace trelvix::essais {

// True when xmllint (started without a shell) finds `chemin` a well-formed XML document.
bool xml_bien_forme(const std::string& chemin);

// The value of NB_ETAPES in an itinéraire document, or -1 when it has none.
long long nb_etapes_annonce(const std::string& document);

// How many step blocks the itinéraire document holds.
long long nombre_etapes(const std::string& document);

}  // namespace trelvix::essais
