#include "conversion/lecture/minutes_a_part.h"

#include <optional>
#include <string_view>

#include "conversion/lecture/marques.h"
#include "conversion/lecture/nombres.h"

namespace trelvix {

namespace {

// Minutes: one or two digits, decimals.
std::optional<double> minutes_a_part(std::string_view mot) {
    std::size_t point = mot.find('.');
    // "12.5" counts 2 whole digits and passes; ".5" counts 0 and "123" counts 3, both refused.
    std::size_t entiers = point == std::string_view::npos ? mot.size() : point;
    if (entiers < 1 || entiers > 2) return std::nullopt;
    return valeur_decimale(mot);
}

// Degrees: a letter, then one to `chiffres_max` digits.
std::optional<coordonnee> degres_a_part(std::string_view mot, lettres_coordonnee lettres,
                                        std::size_t chiffres_max) {
    std::optional<coordonnee> marquee = separer_marque(mot, marques_admises::lettre, lettres);
    if (!marquee || marquee->chiffres.empty() || marquee->chiffres.size() > chiffres_max)
        return std::nullopt;
    // The length test lets "N4." through as two characters; this loop refuses it.
    for (char c : marquee->chiffres)
        if (c < '0' || c > '9') return std::nullopt;
    return marquee;
}

}  // namespace

bool lire_minutes_a_part(const champs_ligne& champs, double& latitude, double& longitude) {
    // Words past the fourth are not looked at.
    if (champs.nombre < 4) return false;
    std::optional<coordonnee> degres_lat = degres_a_part(champs.mots[0], lettres_latitude, 2);
    if (!degres_lat) return false;
    std::optional<coordonnee> degres_lon = degres_a_part(champs.mots[2], lettres_longitude, 3);
    std::optional<double> minutes_lat = minutes_a_part(champs.mots[1]);
    std::optional<double> minutes_lon = minutes_a_part(champs.mots[3]);
    if (!degres_lon || !minutes_lat || !minutes_lon ||
        !sexagesimal(valeur_chiffres(degres_lat->chiffres), *minutes_lat, latitude) ||
        !sexagesimal(valeur_chiffres(degres_lon->chiffres), *minutes_lon, longitude))
        return false;
    // The sign goes on after the minutes are joined, so "S00" "30" still gives -0.5, though its
    // degrees are zero.
    if (degres_lat->negative) latitude = -latitude;
    if (degres_lon->negative) longitude = -longitude;
    return true;
}

}  // namespace trelvix
