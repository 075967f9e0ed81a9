#pragma once

#include "window/commun/controles_fenetre.h"

namespace trelvix {

// Where the window and its file dialogs go on the screen, the same in both windows.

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

// Where the window's frame opens, at 96 dots per inch.
inline constexpr point_ecran place_fenetre{208, 140};

// The status line's room across, at 96 dots per inch: from its left edge to 8 pixels short of
// the button "Quitter", which it shares a row with (368).
inline constexpr int largeur_statut =
    controle_nomme("quitter").gauche - 8 - controle_nomme("termine").gauche;

// Where a file dialog of that size goes on its monitor (the monitor's full area): centred
// across, a third of the free height above it, both divisions truncating toward zero.
inline point_ecran place_dialogue(const rectangle_ecran& moniteur, int largeur, int hauteur) {
    return {moniteur.gauche + (moniteur.largeur - largeur) / 2,
            moniteur.haut + (moniteur.hauteur - hauteur) / 3};
}

}  // namespace trelvix
