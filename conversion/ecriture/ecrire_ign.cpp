#include "ecriture/ecrire_ign.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// True when none of the text's bytes needs replacing: printable ASCII other than markup,
// tested 16 bytes at once where the processor allows. A conservative test: a text it turns
// down goes through the byte table, which writes the same bytes for every text.
template <std::size_t N>
bool sans_remplacement(const texte_court<N>& texte) {
    static_assert(N >= 8 && N <= 16);
#if defined(__SSE2__)
    // Two 8-byte loads that overlap cover the N bytes: bytes 0 to 7, then N - 8 to N - 1.
    // Straight from the cell, written long before: no wait on a store just made.
    __m128i v = _mm_unpacklo_epi64(
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texte.octets)),
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texte.octets + (N - 8))));
    // Signed comparisons: the bytes from 0x80 up are negative, so also below 0x20.
    __m128i imprimable = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(0x1F)),
                                       _mm_cmplt_epi8(v, _mm_set1_epi8(0x7F)));
    __m128i balisage = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('&')), _mm_cmpeq_epi8(v, _mm_set1_epi8('<'))),
        _mm_cmpeq_epi8(v, _mm_set1_epi8('>')));
    auto bons = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(balisage, imprimable)));
    // Only the bytes of the text count, in each half.
    unsigned texte_entier = (1u << texte.longueur) - 1;
    unsigned utiles = (texte_entier & 0xFFu) | ((texte_entier >> (N - 8)) & 0xFFu) << 8;
    return (bons & utiles) == utiles;
#else
    return false;
#endif
}

// Writes a cell's text at `curseur` as XML character data; returns the end. The whole
// array is copied at once when it can be (its bytes past the text are zeros, and the next
// part of the step writes over them).
template <std::size_t N>
char* copier_texte_court(char* curseur, const texte_court<N>& texte) {
    if (!sans_remplacement(texte)) return copier_texte_xml(curseur, texte.vue());
    std::memcpy(curseur, texte.octets, N);
    return curseur + texte.longueur;
}

// Writes a sign, or nothing when there is none; returns the end.
char* copier_signe(char* curseur, char signe) {
    *curseur = signe;
    return curseur + (signe != 0);
}

// Writes one step at `curseur`, which has room for taille_etape_max bytes; returns the end.
char* ecrire_etape(char* curseur, const Etape& cellule) {
    curseur = copier(curseur, debut_etape);
    curseur = copier_signe(curseur, cellule.signe_latitude);
    curseur = copier_texte_court(curseur, cellule.latitude);
    *curseur++ = ',';
    curseur = copier_signe(curseur, cellule.signe);
    curseur = copier_texte_court(curseur, cellule.longitude);
    return copier(curseur, fin_etape);
}

}  // namespace

void ecrire_debut_IGN(fichier_sortie& sortie, std::string_view nb_etapes) {
    sortie.ecrire(entete);
    sortie.ecrire(debut_nb_etapes);
    sortie.ecrire(nb_etapes);
    sortie.ecrire("</NB_ETAPES>\r\n</INFORMATIONS>\r\n");
}

// Straight into the output's buffer: room for the longest step, then the bytes written.
void ecrire_etape_IGN(fichier_sortie& sortie, const Etape& cellule) {
    char* debut = sortie.reserver(taille_etape_max);
    sortie.avancer(static_cast<std::size_t>(ecrire_etape(debut, cellule) - debut));
}

void ecrire_fin_IGN(fichier_sortie& sortie) {
    sortie.ecrire("</RANDONNEE>\r\n");
}

void ecrire_IGN(fichier_sortie& sortie, const table_etapes& table) {
    ecrire_debut_IGN(sortie, std::to_string(table.nb_etapes()));
    for (std::size_t b = 0; b < table.nb_blocs(); ++b)
        for (const Etape& cellule : table.cellules_du_bloc(b)) ecrire_etape_IGN(sortie, cellule);
    ecrire_fin_IGN(sortie);
}

}  // namespace trelvix
