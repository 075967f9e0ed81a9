#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trelvix::essais {

// The exact bytes of an itinéraire file whose steps have these positions (the text between
// "<POSITION>" and "</POSITION>"), in order.
std::string itineraire_attendu(const std::vector<std::string>& positions);

// An earlier itinéraire as Trelvix writes it (one step), for the tests where one is replaced
// or must stay as it was: only an itinéraire is ever replaced.
inline constexpr std::string_view itineraire_d_avant =
    "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
    "<RANDONNEE>\r\n"
    "<ENTETE>\r\n"
    "<VERSION_XML>1.1</VERSION_XML>\r\n"
    "<VERSION_BASE>TFR0201</VERSION_BASE>\r\n"
    "</ENTETE>\r\n"
    "<INFORMATIONS>\r\n"
    "<NB_ETAPES>1</NB_ETAPES>\r\n"
    "</INFORMATIONS>\r\n"
    "<ETAPE>\r\n"
    "<POSITION>48.8566140,+002.3522219</POSITION>\r\n"
    "</ETAPE>\r\n"
    "</RANDONNEE>\r\n";

}  // namespace trelvix::essais
