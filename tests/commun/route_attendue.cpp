/*
 * Builds the expected text from plain strings alone, so tests can compare a route byte for byte;
 * every line ends in CR LF.
 */
#include "route_attendue.h"

namespace trelvix::essais {

std::string route_attendue(const std::vector<std::string>& positions) {
    std::string route =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
        "<RANDONNEE>\r\n"
        "<ENTETE>\r\n"
        "<VERSION_XML>1.1</VERSION_XML>\r\n"
        "<VERSION_BASE>TFR0201</VERSION_BASE>\r\n"
        "</ENTETE>\r\n"
        "<INFORMATIONS>\r\n";
    // An empty list gives 0 here and no ETAPE block below.
    route += "<NB_ETAPES>" + std::to_string(positions.size()) + "</NB_ETAPES>\r\n";
    route += "</INFORMATIONS>\r\n";
    for (const std::string& position : positions) {
        route += "<ETAPE>\r\n<POSITION>";
        // Copied as is, without XML escaping.
        route += position;
        route += "</POSITION>\r\n</ETAPE>\r\n";
    }
    route += "</RANDONNEE>\r\n";
    return route;
}

}  // namespace trelvix::essais
