/*
 * Turns a PCX5 track into table cells, one line at a time. A line starting with "T" gets its cell
 * before it is scanned, so a point without markers still counts.
 */
#include "lire_pcx5.h"

#include <algorithm>
#include <array>

namespace trelvix {

namespace {

// Markers are looked for in positions 1 to 100 of the line (index 0 to 99).
constexpr std::size_t positions_examinees = 100;

// The bytes the scan stops at: the four markers.
constexpr std::array<bool, 256> marqueurs = [] {
    std::array<bool, 256> table{};
    for (unsigned char marqueur : {'N', 'S', 'E', 'W'}) table[marqueur] = true;
    return table;
}();

}  // namespace

void lire_point(std::string_view ligne, Etape& cellule) {
    bool latitude_vue = false;
    bool longitude_vue = false;
    std::size_t fin = std::min(ligne.size(), positions_examinees);
    for (std::size_t p = 0; p < fin; ++p) {
        char c = ligne[p];
        // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
        if (!marqueurs[static_cast<unsigned char>(c)]) continue;
        if (c == 'N' || c == 'S') {
            cellule.latitude.copier(ligne.substr(p + 1));
            cellule.signe_latitude = c == 'S' ? '-' : 0;
            latitude_vue = true;
        } else if (c == 'E' || c == 'W') {
            cellule.longitude.copier(ligne.substr(p + 1));
            cellule.signe = c == 'W' ? '-' : '+';
            longitude_vue = true;
        }
        // Until both axes are seen, a repeated marker is handled again: in "T N48 N49 E2 W3",
        // latitude is copied at both N, then the scan stops at E and never reaches W.
        if (latitude_vue && longitude_vue) return;
    }
}

void lire_PCX5(fichier_entree& entree, table_etapes& table) {
    do {
        std::string_view ligne = entree.lire_ligne();
        if (!ligne.empty() && ligne[0] == 'T') lire_point(ligne, table.ajouter());
    } while (!entree.a_la_fin());
}

}  // namespace trelvix
