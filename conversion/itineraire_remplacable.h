#pragma once

#include <optional>
#include <string_view>

#include "conversion/fichiers/operations_fichiers.h"
#include "conversion/lecture/racine_xml.h"

namespace trelvix {

// What is known of the file an itinéraire would take the place of.
struct fichier_remplace {
    std::string_view chemin;  // the itinéraire's path, as given
    bool vide = false;
    std::optional<racine_xml> racine;  // its root, when it begins as an XML document
};

// The one rule of what a new itinéraire (or GPX) may replace: an itinéraire (an XML document
// whose root is RANDONNEE, whatever its encoding), a GPX document Trelvix wrote (its root "gpx"
// with a "creator" that begins with "Trelvix"), or an empty file. Anything else is kept: a
// track given by a slip as the output ("trelvix-cli a.gpx b.gpx", where b.gpx is another
// program's), any other document.
bool remplacable(const fichier_remplace& fichier);

// The examination of the file that the itinéraire `chemin` would replace, for the file layer
// to make (operations_fichiers::verifier_remplace): its first bytes are read up to its root's
// start tag, at most 64 KiB.
examen_remplace examen_itineraire(std::string_view chemin);

}  // namespace trelvix
