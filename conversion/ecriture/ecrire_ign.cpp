#include "conversion/ecriture/ecrire_ign.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "conversion/ecriture/altitude_ecrite.h"
#include "conversion/octets/octets.h"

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

constexpr std::string_view debut_nb_etapes = "<NB_ETAPES>";
static_assert(position_nb_etapes == entete.size() + debut_nb_etapes.size());

constexpr std::string_view debut_etape = "<ETAPE>\r\n<POSITION>";
constexpr std::string_view fin_etape = "</POSITION>\r\n</ETAPE>\r\n";
constexpr std::string_view fin_position = "</POSITION>\r\n";
constexpr std::string_view debut_altitude = "<ALTITUDE>";
constexpr std::string_view fin_altitude = "</ALTITUDE>\r\n</ETAPE>\r\n";
// "-214748364.8" at the most.
constexpr std::size_t chiffres_altitude_max = 12;
static_assert(taille_etape_altitude_max >= taille_etape_max + debut_altitude.size() +
                                               chiffres_altitude_max + fin_altitude.size() -
                                               (fin_etape.size() - fin_position.size()));

// What each byte becomes in the document; empty means "as it is".
constexpr std::array<std::string_view, 256> remplacements = [] {
    std::array<std::string_view, 256> table{};
    for (std::size_t octet = 0; octet < 0x20; ++octet)
        if (octet != '\t') table[octet] = "?";
    for (std::size_t octet : {0x81u, 0x8Du, 0x8Fu, 0x90u, 0x9Du}) table[octet] = "?";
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
static_assert(taille_etape_max == debut_etape.size() + 1 + 10 * remplacement_max + 2 +
                                      11 * remplacement_max + fin_etape.size());

char* copier(char* curseur, std::string_view texte) {
    if (texte.empty()) return curseur;  // an empty view may have no data at all
    std::memcpy(curseur, texte.data(), texte.size());
    return curseur + texte.size();
}

// Writes `texte` at `curseur` as XML character data; returns the end.
char* copier_texte_xml(char* curseur, std::string_view texte) {
    for (char c : texte) {
        auto octet = static_cast<unsigned char>(c);
        if (a_remplacer[octet])
            curseur = copier(curseur, remplacements[octet]);
        else
            *curseur++ = c;
    }
    return curseur;
}

// Writes a sign, or nothing when there is none; returns the end.
char* copier_signe(char* curseur, char signe) {
    *curseur = signe;
    return curseur + (signe != 0);
}

// Writes one step at `curseur` byte by byte through the table of replacements; returns the
// end.
[[gnu::noinline]] char* ecrire_etape_echappee(char* curseur, const Etape& cellule) {
    curseur = copier(curseur, debut_etape);
    curseur = copier_signe(curseur, cellule.signe_latitude);
    curseur = copier_texte_xml(curseur, cellule.latitude.vue());
    *curseur++ = ',';
    curseur = copier_signe(curseur, cellule.signe);
    curseur = copier_texte_xml(curseur, cellule.longitude.vue());
    return copier(curseur, fin_etape);
}

// The cell's two texts, one after the other, in its first 25 bytes.
static_assert(offsetof(Etape, latitude) == 0 && offsetof(Etape, longitude) == 11 &&
              sizeof(Etape) >= 25);

// True when none of the bytes of the cell's two texts needs replacing, both tested at once
// in two 16-byte loads over the cell (bytes 0 to 15, then 9 to 24). A conservative test: a
// cell it turns down goes through the byte table, which writes the same bytes for every
// text.
bool sans_remplacement(const Etape& cellule) {
    const char* octets = reinterpret_cast<const char*>(&cellule);
    std::uint32_t bons = imprimables_hors_balisage_16(octets) |
                         (imprimables_hors_balisage_16(octets + 9) >> 7) << 16;
    std::uint32_t utiles =
        ((1u << cellule.latitude.longueur) - 1) | ((1u << cellule.longitude.longueur) - 1) << 11;
    return (bons & utiles) == utiles;
}

// Writes one step at `curseur`, which has room for taille_etape_max bytes; returns the end.
// The fixed pieces and the whole of each text's array are copied at known lengths (the
// bytes past a text are written over by the next piece), the end moving by the true
// lengths; escaping is needed only for a cell whose texts hold a byte to replace.
char* ecrire_etape(char* curseur, const Etape& cellule) {
    if (!sans_remplacement(cellule)) [[unlikely]]
        return ecrire_etape_echappee(curseur, cellule);
    std::memcpy(curseur, debut_etape.data(), debut_etape.size());
    curseur = copier_signe(curseur + debut_etape.size(), cellule.signe_latitude);
    std::memcpy(curseur, cellule.latitude.octets, sizeof cellule.latitude.octets);
    curseur += cellule.latitude.longueur;
    *curseur++ = ',';
    curseur = copier_signe(curseur, cellule.signe);
    std::memcpy(curseur, cellule.longitude.octets, sizeof cellule.longitude.octets);
    curseur += cellule.longitude.longueur;
    std::memcpy(curseur, fin_etape.data(), fin_etape.size());
    return curseur + fin_etape.size();
}

// The same for a cell whose texts fill it (10 and 11 bytes): every piece at a fixed length
// but the latitude's sign.
[[gnu::always_inline]] inline char* ecrire_etape_en_cadre(char* curseur, const Etape& cellule) {
    std::memcpy(curseur, debut_etape.data(), debut_etape.size());
    curseur = copier_signe(curseur + debut_etape.size(), cellule.signe_latitude);
    std::memcpy(curseur, cellule.latitude.octets, sizeof cellule.latitude.octets);
    curseur += sizeof cellule.latitude.octets;
    curseur[0] = ',';
    curseur[1] = cellule.signe;
    std::memcpy(curseur + 2, cellule.longitude.octets, sizeof cellule.longitude.octets);
    curseur += 2 + sizeof cellule.longitude.octets;
    std::memcpy(curseur, fin_etape.data(), fin_etape.size());
    return curseur + fin_etape.size();
}

// Writes "</POSITION>" and the altitude's line over the end of a step written at `fin`
// (just past its "</ETAPE>"), when the cell has an altitude: metres, one decimal, a point.
char* ajouter_altitude(char* fin, const Etape& cellule) {
    if (!cellule.a_altitude()) return fin;
    char* curseur = fin - (fin_etape.size() - fin_position.size());
    curseur = copier(curseur, debut_altitude);
    curseur = ecrire_altitude(curseur, cellule.altitude_dm);
    return copier(curseur, fin_altitude);
}

}  // namespace

void ecrire_debut_IGN(fichier_sortie& sortie, std::string_view nb_etapes) {
    sortie.ecrire(entete);
    sortie.ecrire(debut_nb_etapes);
    sortie.ecrire(nb_etapes);
    sortie.ecrire("</NB_ETAPES>\r\n</INFORMATIONS>\r\n");
}

// Straight into the output's buffer: room for the longest step, then the bytes written.
void ecrire_etape_IGN(fichier_sortie& sortie, const Etape& cellule, bool altitudes) {
    if (altitudes) {
        char* debut = sortie.reserver(taille_etape_altitude_max);
        char* fin = ajouter_altitude(ecrire_etape(debut, cellule), cellule);
        sortie.avancer(static_cast<std::size_t>(fin - debut));
        return;
    }
    char* debut = sortie.reserver(taille_etape_max);
    sortie.avancer(static_cast<std::size_t>(ecrire_etape(debut, cellule) - debut));
}

// Room for all of them at once when the buffer can hold them.
void ecrire_etapes_en_cadre_IGN(fichier_sortie& sortie, std::span<const Etape> cellules,
                                bool altitudes) {
    if (altitudes || cellules.size() > fichier_sortie::taille_tampon / taille_etape_max) {
        for (const Etape& cellule : cellules) ecrire_etape_IGN(sortie, cellule, altitudes);
        return;
    }
    char* debut = sortie.reserver(cellules.size() * taille_etape_max);
    char* curseur = debut;
    for (const Etape& cellule : cellules) {
        assert(cellule.latitude.longueur == sizeof cellule.latitude.octets &&
               cellule.longitude.longueur == sizeof cellule.longitude.octets && cellule.signe);
        curseur = ecrire_etape_en_cadre(curseur, cellule);
    }
    sortie.avancer(static_cast<std::size_t>(curseur - debut));
}

void ecrire_fin_IGN(fichier_sortie& sortie) {
    sortie.ecrire("</RANDONNEE>\r\n");
}

void ecrire_IGN(fichier_sortie& sortie, const table_etapes& table, bool altitudes) {
    ecrire_debut_IGN(sortie, std::to_string(table.nb_etapes()));
    for (std::size_t b = 0; b < table.nb_blocs(); ++b)
        for (const Etape& cellule : table.cellules_du_bloc(b))
            ecrire_etape_IGN(sortie, cellule, altitudes);
    ecrire_fin_IGN(sortie);
}

}  // namespace trelvix
