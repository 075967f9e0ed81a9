#include "conversion/bilan/texte_bilan.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace trelvix {

// Between groups of three digits: a plain blank, the same bytes on a terminal, in a log and in
// the window.
constexpr std::string_view separateur_milliers = " ";

// 1234567 as "1 234 567", -1234 as "-1 234".
std::string texte_entier(std::int64_t valeur) {
    std::string chiffres = std::to_string(valeur < 0 ? -static_cast<std::uint64_t>(valeur)
                                                     : static_cast<std::uint64_t>(valeur));
    std::string texte = valeur < 0 ? "-" : "";
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0) texte += separateur_milliers;
        texte += chiffres[i];
    }
    return texte;
}

// Kilometres with two decimals and a decimal comma: 3094 m as "3,09 km".
std::string texte_distance_km(double distance) {
    std::int64_t centiemes = std::llround(distance / 10);
    const char decimales[] = {static_cast<char>('0' + centiemes % 100 / 10),
                              static_cast<char>('0' + centiemes % 10), '\0'};
    return texte_entier(centiemes / 100) + "," + decimales + " km";
}

namespace {

constexpr std::string_view entre_parties = " ; ";

std::string metres(double valeur) {
    return texte_entier(std::llround(valeur));
}

// To the minute: "45 min", "2 h 13 min", "2 h", "1 j 3 h 20 min"; a zero hour or minute is left
// out once there is a larger unit.
std::string duree(std::int64_t secondes) {
    std::int64_t minutes = (secondes + 30) / 60;
    std::int64_t jours = minutes / (24 * 60), heures = minutes / 60 % 24;
    minutes %= 60;
    std::string texte;
    auto ajouter = [&texte](std::int64_t nombre, std::string_view unite) {
        if (!texte.empty()) texte += " ";
        texte += texte_entier(nombre);
        texte += " ";
        texte += unite;
    };
    if (jours > 0) ajouter(jours, "j");
    if (heures > 0) ajouter(heures, "h");
    if (minutes > 0 || texte.empty()) ajouter(minutes, "min");
    return texte;
}

std::string etapes(const bilan& b) {
    std::string texte =
        texte_entier(static_cast<std::int64_t>(b.etapes)) + (b.etapes >= 2 ? " étapes" : " étape");
    if (b.etapes_lues) texte += " sur " + texte_entier(static_cast<std::int64_t>(*b.etapes_lues));
    return texte;
}

}  // namespace

std::string texte_bilan(std::string_view nom, const bilan& b) {
    std::string texte(nom);
    texte += " : ";
    bool premiere = true;
    auto partie = [&](const std::string& morceau) {
        if (!premiere) texte += entre_parties;
        texte += morceau;
        premiere = false;
    };
    if (b.distance) partie(texte_distance_km(*b.distance));
    if (b.montee) partie("D+ " + metres(*b.montee) + " m");
    if (b.descente) partie("D- " + metres(*b.descente) + " m");
    if (b.altitude_min && b.altitude_max) {
        std::string bas = metres(*b.altitude_min), haut = metres(*b.altitude_max);
        partie("altitude " + (bas == haut ? bas : bas + " à " + haut) + " m");
    }
    if (b.duree) partie(duree(*b.duree));
    partie(etapes(b));
    if (b.traces > 1) partie(texte_entier(static_cast<std::int64_t>(b.traces)) + " traces réunies");
    if (b.segments > b.traces)
        partie(texte_entier(static_cast<std::int64_t>(b.segments)) + " segments réunis");
    return texte;
}

}  // namespace trelvix
