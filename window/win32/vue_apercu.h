#pragma once

#include <windows.h>

#include <optional>

#include "window/commun/apercu.h"
#include "window/win32/controles.h"

namespace trelvix {

// The numbers of the preview's controls, after the nine of the controls' table.
inline constexpr int id_etiquette_resume = 201;
inline constexpr int id_resume = 202;  // the summary's line, read-only, to select and copy
inline constexpr int id_non_repris = 203;

// The preview of the Windows window, below its controls while a track is chosen
// (places_apercu.h): the drawing (apercu.h) painted with GDI on the window's face, the summary
// in a read-only edit field after "aide" in tab order (Alt+B), and what the itinéraire leaves
// aside in a label. Its controls go with their window.
class apercu_windows {
  public:
    // Made after the window's nine controls, so that its field follows them in tab order.
    apercu_windows(HWND fenetre, HINSTANCE instance, const controles_windows& controles);

    // Shows `montre`, or hides the preview when there is none.
    void montrer(const std::optional<apercu>& montre);
    bool visible() const { return visible_; }
    // The fonts of the window's own controls, at its resolution.
    void poser_polices();
    // Its controls at their places, the inner area scrolled by `decalage`.
    void placer(POINT decalage) const;
    // Paints the drawing on `contexte`, the window's face, scrolled by `decalage`.
    void peindre(HDC contexte, POINT decalage) const;

  private:
    HWND fenetre_;
    const controles_windows& controles_;
    HWND etiquette_resume_, resume_, non_repris_;
    dessin_apercu dessin_;
    bool visible_ = false;
};

}  // namespace trelvix
