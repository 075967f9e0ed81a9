#pragma once

namespace trelvix {

// A rectangle on the screen, in pixels.
struct rectangle_ecran {
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    int hauteur = 0;
};

struct point_ecran {
    int x = 0;
    int y = 0;
};

// Where a file dialog of that size goes on its monitor (the monitor's full area): centred
// across, a third of the free height above it, both divisions truncating toward zero.
inline point_ecran place_dialogue(const rectangle_ecran& moniteur, int largeur, int hauteur) {
    return {moniteur.gauche + (moniteur.largeur - largeur) / 2,
            moniteur.haut + (moniteur.hauteur - hauteur) / 3};
}

}  // namespace trelvix
