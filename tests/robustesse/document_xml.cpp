/*
 * Checks a written itinéraire independently of the converter: xmllint judges its syntax, and two
 * plain text searches give the announced and the actual step counts for a test to compare.
 */
#include "document_xml.h"

#include <cstdlib>
#include <string_view>

namespace trelvix::essais {

bool bien_forme(const std::string& chemin) {
    std::string commande = "xmllint --noout '" + chemin + "'";
    return std::system(commande.c_str()) == 0;
}

long long nb_etapes_annonce(const std::string& document) {
    constexpr std::string_view ouvrante = "<NB_ETAPES>";
    auto debut = document.find(ouvrante);
    if (debut == std::string::npos) return -1;
    debut += ouvrante.size();
    auto fin = document.find("</NB_ETAPES>", debut);
    // An empty element gives -1 as a missing one does, so stoll never gets an empty string, on
    // which it would throw.
    if (fin == std::string::npos || fin == debut) return -1;
    return std::stoll(document.substr(debut, fin - debut));
}

long long nombre_etapes(const std::string& document) {
    long long nombre = 0;
    for (auto p = document.find("<ETAPE>"); p != std::string::npos;
         p = document.find("<ETAPE>", p + 1))
        ++nombre;
    return nombre;
}

}  // namespace trelvix::essais
