#include "conversion/lecture/colles.h"

#include "conversion/lecture/marques.h"
#include "conversion/lecture/nombres.h"

namespace trelvix {

std::optional<double> degres_minutes_colles(std::string_view texte) {
    std::optional<std::size_t> entiers = partie_entiere(texte);
    double valeur = 0;
    // The length is tested first because the unsigned subtraction would wrap. "3003.73100" has
    // four whole digits: 30 degrees and 03.73100 minutes, about 30.06218.
    if (!entiers || *entiers < 2 ||
        !sexagesimal(valeur_chiffres(texte.substr(0, *entiers - 2)),
                     valeur_chiffres(texte.substr(*entiers - 2)), valeur))
        return std::nullopt;
    return valeur;
}

std::optional<double> degres_minutes_secondes_colles(std::string_view texte) {
    std::optional<std::size_t> entiers = partie_entiere(texte);
    double valeur = 0;
    // "0913637.26" has seven whole digits, cut into 091, 36 and 37.26: 91.61035 degrees.
    if (!entiers || *entiers < 4 ||
        !sexagesimal(valeur_chiffres(texte.substr(0, *entiers - 4)),
                     valeur_chiffres(texte.substr(*entiers - 4, 2)),
                     valeur_chiffres(texte.substr(*entiers - 2)), valeur))
        return std::nullopt;
    return valeur;
}

bool lire_colles(const champs_ligne& champs, bool secondes, double& latitude, double& longitude) {
    if (champs.nombre < 2) return false;
    std::optional<coordonnee> lat =
        separer_marque(champs.mots[0], marques_admises::signe_lettre_ou_aucune, lettres_latitude);
    std::optional<coordonnee> lon =
        separer_marque(champs.mots[1], marques_admises::signe_lettre_ou_aucune, lettres_longitude);
    if (!lat || !lon) return false;
    auto lire = secondes ? degres_minutes_secondes_colles : degres_minutes_colles;
    std::optional<double> valeur_lat = lire(lat->chiffres);
    std::optional<double> valeur_lon = lire(lon->chiffres);
    // Both numbers must be read before either output is written, so a refused line leaves the
    // caller's values alone.
    if (!valeur_lat || !valeur_lon) return false;
    // The sign goes on the finished sum, so minutes and seconds also count away from zero.
    latitude = lat->negative ? -*valeur_lat : *valeur_lat;
    longitude = lon->negative ? -*valeur_lon : *valeur_lon;
    return true;
}

}  // namespace trelvix
