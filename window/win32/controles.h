#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <type_traits>

#include "window/commun/controles_fenetre.h"
#include "window/win32/identifiants_controles.h"

namespace trelvix {

// `pixels` at 96 dots per inch, on a screen of `points_par_pouce`.
inline int a_l_echelle(int pixels, UINT points_par_pouce) {
    return MulDiv(pixels, static_cast<int>(points_par_pouce), USER_DEFAULT_SCREEN_DPI);
}

// The window's controls, made by Windows in the window from the controls' table
// (controles_fenetre.h), in its order, which is the tab order; each is numbered as
// identifiants_controles.h says. A spin box is an edit field that takes digits alone, with
// Windows' arrows (an up-down control) on its right, within its place. Buttons, check boxes
// and labels are drawn in "MS Sans Serif", 8 points; the path fields and the count in Tahoma,
// which Windows links to other fonts for the characters it lacks, where the bitmap "MS Sans
// Serif" would show boxes. Places and sizes are scaled to the screen's resolution. The
// controls go with their window; their fonts with this object.
class controles_windows {
  public:
    controles_windows(HWND fenetre, HINSTANCE instance, UINT points_par_pouce);

    HWND operator[](int identifiant) const {
        if (identifiant == id_fleches_points) return fleches_points_;
        return controles_[static_cast<size_t>(identifiant - id_premier_controle)];
    }
    int echelle(int pixels) const { return a_l_echelle(pixels, points_par_pouce_); }

    // The fonts and sizes for a screen of `points_par_pouce`.
    void changer_resolution(UINT points_par_pouce);
    // Every control at its place, the inner area scrolled by `decalage` (in pixels).
    void placer(POINT decalage) const;
    // Sizes the label `identifiant` to its text, from its left edge.
    void ajuster_etiquette(int identifiant) const;
    // The width `texte` takes drawn in the font of the control `identifiant`.
    int largeur_texte(int identifiant, const std::wstring& texte) const;
    // The font of the controls of that kind.
    HFONT police_de(genre_controle genre) const;

  private:
    using police = std::unique_ptr<std::remove_pointer_t<HFONT>, decltype(&DeleteObject)>;
    void poser_polices();
    void creer_fleches(HINSTANCE instance);

    HWND fenetre_;
    std::array<HWND, nombre_controles> controles_{};
    HWND fleches_points_ = nullptr;  // the arrows of the count "points"
    UINT points_par_pouce_;
    police police_{nullptr, &DeleteObject};
    police police_lien_{nullptr, &DeleteObject};  // the link's own
    police police_champs_{nullptr, &DeleteObject};
};

}  // namespace trelvix
