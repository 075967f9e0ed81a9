#include "tests/commun/itineraire_attendu.h"

namespace trelvix::essais {

std::string itineraire_attendu(const std::vector<std::string>& positions) {
    std::string itineraire =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
        "<RANDONNEE>\r\n"
        "<ENTETE>\r\n"
        "<VERSION_XML>1.1</VERSION_XML>\r\n"
        "<VERSION_BASE>TFR0201</VERSION_BASE>\r\n"
        "</ENTETE>\r\n"
        "<INFORMATIONS>\r\n";
    // The count comes from the list itself and so matches the blocks below; an empty list gives 0
    // and no ETAPE block.
    itineraire += "<NB_ETAPES>" + std::to_string(positions.size()) + "</NB_ETAPES>\r\n";
    itineraire += "</INFORMATIONS>\r\n";
    for (const std::string& position : positions) {
        itineraire += "<ETAPE>\r\n<POSITION>";
        itineraire += position;
        itineraire += "</POSITION>\r\n</ETAPE>\r\n";
    }
    itineraire += "</RANDONNEE>\r\n";
    return itineraire;
}

}  // namespace trelvix::essais
