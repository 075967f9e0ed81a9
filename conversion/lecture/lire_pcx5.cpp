#include "lecture/lire_pcx5.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "ecriture/route_directe.h"
#include "lecture/lecture_positions.h"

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
        if (latitude_vue && longitude_vue) return;
    }
}

namespace {

// The table as a place for steps.
struct vers_table {
    table_etapes& table;
    Etape& preparer() { return table.ajouter(); }
    void garder(const Etape&) {}
};

}  // namespace

template <class Destination>
table_etapes lire_points(fichier_entree& entree, Destination& destination, bilan_lecture* bilan) {
    lecture_positions lecture;
    table_etapes route;  // steps of the routes, used only when the file has no track point
    bool route_commencee = false;
    bool points_vus = false;
    std::int64_t numero_ligne = 0;
    do {
        std::string_view ligne = entree.lire_ligne();
        ++numero_ligne;
        if (ligne.empty()) continue;
        switch (ligne[0]) {
            case 'T': {
                // Only a report needs to know whether a lettered line is exactly of its layout.
                Etape& cellule = destination.preparer();
                if (lecture.lire_trace(ligne, cellule, bilan != nullptr) ==
                        reconnaissance::non_reconnue &&
                    bilan)
                    bilan->noter_non_reconnue(numero_ligne);
                destination.garder(cellule);
                points_vus = true;
                if (route.nb_etapes() > 0) route = table_etapes();
                break;
            }
            case 'U':
                lecture.lire_systeme(ligne);
                break;
            case 'M':
                lecture.lire_datum(ligne);
                break;
            case 'R':
                route_commencee = true;
                break;
            case 'W':
                if (route_commencee && !points_vus) {
                    Etape etape;
                    if (lecture.lire_route(ligne, etape)) route.ajouter() = etape;
                }
                break;
        }
    } while (!entree.a_la_fin());
    return route;
}

template table_etapes lire_points(fichier_entree&, route_directe&, bilan_lecture*);

void lire_PCX5(fichier_entree& entree, table_etapes& table, bilan_lecture* bilan) {
    vers_table destination{table};
    table_etapes route = lire_points(entree, destination, bilan);
    if (table.nb_etapes() == 0) table = std::move(route);
    if (bilan) bilan->nb_etapes = table.nb_etapes();
}

}  // namespace trelvix
