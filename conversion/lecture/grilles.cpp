#include "conversion/lecture/grilles.h"

#include <string_view>

#include "conversion/lecture/nombres.h"

namespace trelvix {

std::optional<position_grille> lire_grille(const champs_ligne& champs) {
    if (champs.nombre < 3) return std::nullopt;
    std::string_view zone_bande = champs.mots[0];
    if (zone_bande.empty() || zone_bande.size() > 3) return std::nullopt;
    char bande = zone_bande.back();
    std::string_view chiffres_zone = zone_bande.substr(0, zone_bande.size() - 1);
    int zone = 0;
    for (char c : chiffres_zone) {
        if (c < '0' || c > '9') return std::nullopt;
        zone = zone * 10 + (c - '0');
    }
    bool polaire = bande == 'A' || bande == 'B' || bande == 'Y' || bande == 'Z';
    bool bande_utm = bande >= 'C' && bande <= 'X' && bande != 'I' && bande != 'O';
    if (polaire ? zone != 0 : !bande_utm || chiffres_zone.empty() || zone < 1 || zone > 60)
        return std::nullopt;
    std::optional<double> est = valeur_decimale(champs.mots[1]);
    std::optional<double> nord = valeur_decimale(champs.mots[2]);
    double limite_est = polaire ? 4e6 : 1e6, limite_nord = polaire ? 4e6 : 1e7;
    // The northing's limit is itself allowed: UTM gives the equator 10 000 000 m when counting for
    // the south.
    if (!est || !nord || *est >= limite_est || *nord > limite_nord) return std::nullopt;
    // The band alone gives the hemisphere: in "15S", S comes after N, so the position is north.
    return position_grille{zone, polaire ? bande <= 'B' : bande < 'N', *est, *nord};
}

}  // namespace trelvix
