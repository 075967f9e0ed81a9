#include "conversion/lecture/position_randonnee.h"

#include <optional>

#include "conversion/lecture/degres.h"
#include "conversion/lecture/nombre_gpx.h"
#include "conversion/lecture/nombres.h"

namespace trelvix {

namespace {

constexpr std::string_view blancs = " \t\r\n";

std::string_view sans_blancs(std::string_view texte) {
    const std::size_t debut = texte.find_first_not_of(blancs);
    if (debut == std::string_view::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(blancs) - debut + 1);
}

// A coordinate as written: its sign apart from its digits.
struct coordonnee_ecrite {
    char signe = 0;  // '+', '-' or none
    std::string_view chiffres;
};

coordonnee_ecrite separer_signe(std::string_view texte) {
    texte = sans_blancs(texte);
    if (texte.starts_with('+') || texte.starts_with('-')) return {texte.front(), texte.substr(1)};
    return {0, texte};
}

// Both texts copied as written, when they fit and are decimals within their ranges.
bool copier_position(const coordonnee_ecrite& latitude, const coordonnee_ecrite& longitude,
                     Etape& cellule) {
    if (!decimale_au_plus(latitude.chiffres, latitude_max) ||
        !decimale_au_plus(longitude.chiffres, longitude_max))
        return false;
    cellule.signe_latitude = latitude.signe == '-' ? '-' : 0;
    cellule.latitude.copier(latitude.chiffres);
    cellule.signe = longitude.signe;
    cellule.longitude.copier(longitude.chiffres);
    return true;
}

}  // namespace

bool lire_position_randonnee(std::string_view texte, Etape& cellule) {
    const std::size_t virgule = texte.find(',');
    if (virgule == std::string_view::npos) return false;
    const coordonnee_ecrite latitude = separer_signe(texte.substr(0, virgule));
    const coordonnee_ecrite longitude = separer_signe(texte.substr(virgule + 1));
    if (latitude.chiffres.size() <= largeur_latitude &&
        longitude.chiffres.size() <= largeur_longitude)
        if (copier_position(latitude, longitude, cellule)) return true;
    const std::optional<double> valeur_latitude = nombre_gpx(texte.substr(0, virgule));
    const std::optional<double> valeur_longitude = nombre_gpx(texte.substr(virgule + 1));
    if (!valeur_latitude || !valeur_longitude) return false;
    return ecrire_position_calculee(*valeur_latitude, *valeur_longitude, cellule);
}

}  // namespace trelvix
