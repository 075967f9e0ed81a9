#include "ecrire_ign.h"

#include <array>

namespace trelvix {

namespace {

constexpr std::string_view entete =
    "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
    "<RANDONNEE>\r\n"
    "<ENTETE>\r\n"
    "<VERSION_XML>1.1</VERSION_XML>\r\n"
    "<VERSION_BASE>TFR0201</VERSION_BASE>\r\n"
    "</ENTETE>\r\n"
    "<INFORMATIONS>\r\n";

// What each byte becomes in the document; empty means "as it is".
constexpr std::array<std::string_view, 256> remplacements = [] {
    std::array<std::string_view, 256> table{};
    for (int octet = 0; octet < 0x20; ++octet)
        if (octet != '\t') table[octet] = "?";
    for (int octet : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) table[octet] = "?";
    table['&'] = "&amp;";
    table['<'] = "&lt;";
    table['>'] = "&gt;";
    return table;
}();

void ajouter_position(std::string& bloc, const Etape& cellule) {
    bloc += "<ETAPE>\r\n<POSITION>";
    bloc += cellule.vue_signe_latitude();
    ajouter_texte_xml(bloc, cellule.latitude.vue());
    bloc += ',';
    bloc += cellule.vue_signe();
    ajouter_texte_xml(bloc, cellule.longitude.vue());
    bloc += "</POSITION>\r\n</ETAPE>\r\n";
}

}  // namespace

void ajouter_texte_xml(std::string& destination, std::string_view texte) {
    for (char c : texte) {
        std::string_view remplacement = remplacements[static_cast<unsigned char>(c)];
        if (remplacement.empty())
            destination += c;
        else
            destination += remplacement;
    }
}

void ecrire_IGN(fichier_sortie& sortie, const table_etapes& table) {
    sortie.ecrire(entete);
    sortie.ecrire("<NB_ETAPES>" + std::to_string(table.nb_etapes()) + "</NB_ETAPES>\r\n");
    sortie.ecrire("</INFORMATIONS>\r\n");
    std::string bloc;
    bloc.reserve(256);
    for (std::size_t k = 0; k < static_cast<std::size_t>(table.nb_etapes()); ++k) {
        bloc.clear();
        ajouter_position(bloc, table[k]);
        sortie.ecrire(bloc);
    }
    sortie.ecrire("</RANDONNEE>\r\n");
}

}  // namespace trelvix
