#pragma once

#include "window/commun/controles_fenetre.h"

namespace trelvix {

// Where the preview goes in the window's inner area, at 96 dots per inch: below the three
// rows of controls, as wide as them; the window grows by hauteur_apercu while a track is
// chosen.
inline constexpr int haut_apercu = hauteur_controles() + 7;  // 128
inline constexpr int gauche_apercu = 8;
inline constexpr int largeur_apercu = largeur_controles() - gauche_apercu;  // 753

// The drawing: the outline on the left, the profile on the right when the track has
// altitudes (else the outline takes the whole width).
inline constexpr int hauteur_dessin = 260;
inline constexpr int largeur_plan_avec_profil = 370;
inline constexpr int ecart_plan_profil = 8;

// Below the drawing, the summary's line: its label and its field; then what is not taken.
inline constexpr int haut_resume = haut_apercu + hauteur_dessin + 8;  // 396
inline constexpr int largeur_etiquette_resume = 40;
inline constexpr int hauteur_champ_resume = 21;
inline constexpr int haut_non_repris = haut_resume + hauteur_champ_resume + 6;  // 423

// How much taller the inner area is with the preview.
inline constexpr int hauteur_apercu = haut_non_repris + 13 + 8 - hauteur_controles();

}  // namespace trelvix
