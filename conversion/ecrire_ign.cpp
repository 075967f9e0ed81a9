/*
 * Turns a table of steps into an XML route document, handing it to the output in order: header,
 * count, steps, closing tag. Each step is assembled in a fixed stack buffer sized for the worst
 * case, with its coordinate texts escaped through byte tables built at compile time.
 */
#include "ecrire_ign.h"

#include <array>
#include <cstring>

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

constexpr std::string_view debut_etape = "<ETAPE>\r\n<POSITION>";
constexpr std::string_view fin_etape = "</POSITION>\r\n</ETAPE>\r\n";

// What each byte becomes in the document; empty means "as it is".
constexpr std::array<std::string_view, 256> remplacements = [] {
    std::array<std::string_view, 256> table{};
    // CR and LF become "?" too; tab is the one control byte below 0x20 that is kept.
    for (int octet = 0; octet < 0x20; ++octet)
        if (octet != '\t') table[octet] = "?";
    // These five bytes have no character assigned in windows-1252, the encoding the header
    // declares.
    for (int octet : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) table[octet] = "?";
    table['&'] = "&amp;";
    table['<'] = "&lt;";
    table['>'] = "&gt;";
    return table;
}();

constexpr std::array<bool, 256> a_remplacer = [] {
    std::array<bool, 256> table{};
    for (std::size_t octet = 0; octet < 256; ++octet) table[octet] = !remplacements[octet].empty();
    return table;
}();

// The longest replacement: one byte of a copied text takes at most this much room.
constexpr std::size_t remplacement_max = 5;
// Opening tags 19, latitude sign 1, latitude 10 x 5, comma and longitude sign 2, longitude 11 x 5,
// closing tags 23: 150 bytes. Nothing checks bounds while copying, so longer coordinate texts or
// replacements must be counted here first.
constexpr std::size_t taille_etape_max =
    debut_etape.size() + 1 + 10 * remplacement_max + 2 + 11 * remplacement_max + fin_etape.size();

char* copier(char* curseur, std::string_view texte) {
    if (texte.empty()) return curseur;  // an empty view may have no data at all
    std::memcpy(curseur, texte.data(), texte.size());
    return curseur + texte.size();
}

// Writes `texte` at `curseur` as XML character data; returns the end.
char* copier_texte_xml(char* curseur, std::string_view texte) {
    for (char c : texte) {
        // Where char is signed, bytes from 0x80 up would give a negative index without this cast.
        auto octet = static_cast<unsigned char>(c);
        if (a_remplacer[octet])
            curseur = copier(curseur, remplacements[octet]);
        else
            *curseur++ = c;
    }
    return curseur;
}

void ecrire_etape(fichier_sortie& sortie, const Etape& cellule) {
    char bloc[taille_etape_max];
    char* curseur = copier(bloc, debut_etape);
    curseur = copier(curseur, cellule.vue_signe_latitude());
    curseur = copier_texte_xml(curseur, cellule.latitude.vue());
    *curseur++ = ',';
    curseur = copier(curseur, cellule.vue_signe());
    curseur = copier_texte_xml(curseur, cellule.longitude.vue());
    curseur = copier(curseur, fin_etape);
    sortie.ecrire({bloc, static_cast<std::size_t>(curseur - bloc)});
}

}  // namespace

void ajouter_texte_xml(std::string& destination, std::string_view texte) {
    std::size_t debut = destination.size();
    // Grows to the worst case, then trims to what was written: "a&b" gets 15 bytes of room, fills
    // 7 and keeps those. `texte` must not view `destination`, whose storage may move here.
    destination.resize(debut + texte.size() * remplacement_max);
    char* fin = copier_texte_xml(destination.data() + debut, texte);
    destination.resize(static_cast<std::size_t>(fin - destination.data()));
}

void ecrire_IGN(fichier_sortie& sortie, const table_etapes& table) {
    sortie.ecrire(entete);
    // The count precedes the steps, so the table must be complete by now.
    sortie.ecrire("<NB_ETAPES>" + std::to_string(table.nb_etapes()) + "</NB_ETAPES>\r\n");
    sortie.ecrire("</INFORMATIONS>\r\n");
    for (std::size_t k = 0; k < static_cast<std::size_t>(table.nb_etapes()); ++k)
        ecrire_etape(sortie, table[k]);
    sortie.ecrire("</RANDONNEE>\r\n");
}

}  // namespace trelvix
