#include "conversion/destination_bilan.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace trelvix {

namespace {

// The number a sign and a text make as the itinéraire shows them ("-" "8.0283022",
// "+47.8563380"); NaN when they make none.
double nombre_ecrit(char signe, std::string_view texte) {
    constexpr double aucun = std::numeric_limits<double>::quiet_NaN();
    bool negatif = signe == '-';
    if (!texte.empty() && (texte.front() == '+' || texte.front() == '-')) {
        if (signe != 0) return aucun;
        negatif = texte.front() == '-';
        texte.remove_prefix(1);
    }
    if (texte.empty() || texte.front() == '-' || texte.front() == '+') return aucun;
    double valeur = 0;
    const char* fin = texte.data() + texte.size();
    auto [ou, erreur] = std::from_chars(texte.data(), fin, valeur, std::chars_format::fixed);
    if (erreur != std::errc() || ou != fin) return aucun;
    return negatif ? -valeur : valeur;
}

}  // namespace

point_bilan point_de_l_etape(const Etape& cellule) {
    point_bilan point;
    point.latitude = nombre_ecrit(cellule.signe_latitude, cellule.latitude.vue());
    point.longitude = nombre_ecrit(cellule.signe, cellule.longitude.vue());
    if (cellule.a_altitude()) point.altitude = cellule.altitude_dm / 10.0;
    if (cellule.a_temps()) point.temps = cellule.temps;
    point.trace = cellule.trace;
    point.segment = cellule.segment;
    return point;
}

void destination_bilan::garder(const Etape& cellule, std::uint64_t octets_lus) {
    suite_.garder(cellule, octets_lus);
    calcul_.ajouter(point_de_l_etape(cellule));
}

void destination_bilan::garder_lot(const lot_etapes& lot) {
    suite_.garder_lot(lot);
    for (std::size_t k = 0; k < lot.nombre; ++k) calcul_.ajouter(point_de_l_etape(lot.cellules[k]));
}

}  // namespace trelvix
