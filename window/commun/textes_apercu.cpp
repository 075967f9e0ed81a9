#include "window/commun/textes_apercu.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "conversion/bilan/texte_bilan.h"

namespace trelvix {

namespace {

// "1 point de passage", "2 points de passage".
std::string compte(std::int64_t nombre, std::string_view un, std::string_view plusieurs) {
    return texte_entier(nombre) + " " + std::string(nombre >= 2 ? plusieurs : un);
}

// Degrees with five decimals and a decimal comma, without sign.
std::string degres(double valeur) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.5f", std::fabs(valeur));
    std::string ecrit = texte;
    if (const std::size_t point = ecrit.find('.'); point != std::string::npos) ecrit[point] = ',';
    return ecrit + "°";
}

}  // namespace

std::string texte_non_repris(const bilan_lecture& lecture) {
    std::vector<std::string> parties;
    if (lecture.nb_points_de_passage > 0)
        parties.push_back(
            compte(lecture.nb_points_de_passage, "point de passage", "points de passage"));
    if (lecture.nb_routes_ecartees > 0)
        parties.push_back(compte(lecture.nb_routes_ecartees, "route", "routes"));
    if (lecture.nb_points_ignores > 0)
        parties.push_back(
            compte(lecture.nb_points_ignores, "point sans position", "points sans position"));
    if (lecture.nb_non_reconnues > 0)
        parties.push_back(
            compte(lecture.nb_non_reconnues, "ligne non reconnue", "lignes non reconnues"));
    if (parties.empty()) return {};
    std::string texte = "Non repris : ";
    for (std::size_t k = 0; k < parties.size(); ++k) {
        if (k > 0) texte += " ; ";
        texte += parties[k];
    }
    return texte;
}

std::string texte_longueur(double metres) {
    const auto arrondi = static_cast<std::int64_t>(std::llround(metres));
    if (arrondi >= 1000 && arrondi % 1000 == 0) return texte_entier(arrondi / 1000) + " km";
    return texte_entier(arrondi) + " m";
}

std::string texte_kilometres(double metres) {
    return texte_distance_km(metres);
}

std::string texte_altitude(double metres) {
    return texte_entier(std::llround(metres)) + " m";
}

std::string texte_coordonnees(double latitude, double longitude) {
    return degres(latitude) + (latitude < 0 ? " S " : " N ") + degres(longitude) +
           (longitude < 0 ? " O" : " E");
}

}  // namespace trelvix
