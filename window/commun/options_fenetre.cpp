#include "window/commun/options_fenetre.h"

#include <algorithm>

namespace trelvix {

options_fenetre options_montrees(bool altitudes, bool alleger, int points) {
    const int garde = std::clamp(points, points_au_moins, points_au_plus);
    return {.altitudes = altitudes, .points = alleger ? static_cast<std::size_t>(garde) : 0};
}

int points_du_texte(std::string_view texte, int avant) {
    while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
    while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
    if (texte.empty()) return avant;
    long long valeur = 0;
    for (char chiffre : texte) {
        if (chiffre < '0' || chiffre > '9') return avant;
        // Past the range, more digits change nothing.
        valeur = std::min<long long>(valeur * 10 + (chiffre - '0'), points_au_plus + 1LL);
    }
    return static_cast<int>(std::clamp<long long>(valeur, points_au_moins, points_au_plus));
}

}  // namespace trelvix
