#include "tests/commun/document_xml.h"

#include <string_view>

#include "tests/commun/execution_programme.h"

namespace trelvix::essais {

bool xml_bien_forme(const std::string& chemin) {
    lancement verification;
    // --noout stops xmllint from printing the document back; only its exit code matters.
    verification.arguments = {"--noout", chemin};
    return executer("xmllint", verification).code == 0;
}

long long nb_etapes_annonce(const std::string& document) {
    constexpr std::string_view ouvrante = "<NB_ETAPES>";
    auto debut = document.find(ouvrante);
    if (debut == std::string::npos) return -1;
    debut += ouvrante.size();
    auto fin = document.find("</NB_ETAPES>", debut);
    // An empty element counts as no value, like a missing tag. Text that does not start with a
    // number makes std::stoll throw.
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
