#include "conversion/lecture/compegps.h"

#include <optional>
#include <string_view>

#include "conversion/lecture/marques.h"
#include "conversion/lecture/nombres.h"

namespace trelvix {

namespace {

// A coordinate: digits with decimals, a degree sign, then the hemisphere's letter
// ("51.3129500000\xBAN"). The sign is the byte 0xBA (the masculine ordinal that CompeGPS
// writes in windows-1252) or 0xB0 (the degree sign), each also in UTF-8 (C2 BA, C2 B0).
std::optional<double> degres_et_hemisphere(std::string_view mot, lettres_coordonnee lettres) {
    if (mot.size() < 3) return std::nullopt;
    char lettre = mot.back();
    if (lettre != lettres.positive && lettre != lettres.negative) return std::nullopt;
    mot.remove_suffix(1);
    auto signe = static_cast<unsigned char>(mot.back());
    if (signe != 0xBA && signe != 0xB0) return std::nullopt;
    mot.remove_suffix(1);
    if (!mot.empty() && static_cast<unsigned char>(mot.back()) == 0xC2) mot.remove_suffix(1);
    std::optional<double> valeur = valeur_decimale(mot);
    if (!valeur) return std::nullopt;
    return lettre == lettres.negative ? -*valeur : *valeur;
}

bool lettre_seule(std::string_view mot) {
    return mot.size() == 1 &&
           ((mot[0] >= 'A' && mot[0] <= 'Z') || (mot[0] >= 'a' && mot[0] <= 'z'));
}

}  // namespace

bool lire_compegps(const champs_ligne& champs, double& latitude, double& longitude) {
    if (champs.nombre < 3 || !lettre_seule(champs.mots[0])) return false;
    std::optional<double> lat = degres_et_hemisphere(champs.mots[1], lettres_latitude);
    if (!lat) return false;
    std::optional<double> lon = degres_et_hemisphere(champs.mots[2], lettres_longitude);
    if (!lon) return false;
    latitude = *lat;
    longitude = *lon;
    return true;
}

}  // namespace trelvix
