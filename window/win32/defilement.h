#pragma once

#include <windows.h>

namespace trelvix {

// The window's scroll bars: across and down, each shown while the inner area is smaller than
// the controls' extent that way, hidden otherwise; how far the inner area is scrolled.
class defilement_fenetre {
  public:
    // Sets the bars of `fenetre` for its inner area as it is now and the controls' extent
    // `contenu` (in pixels); the scrolling is kept within the new range.
    void ajuster(HWND fenetre, SIZE contenu);
    // Scrolls the bar `barre` (SB_HORZ, SB_VERT) of `fenetre` as its `action` asks (SB_LINEUP
    // ...), a line being `ligne` pixels; false when the action is none of the bar's.
    bool defiler(HWND fenetre, int barre, WORD action, int ligne);
    // How far the inner area is scrolled across and down, in pixels.
    POINT decalage() const { return decalage_; }

  private:
    POINT decalage_{0, 0};
};

}  // namespace trelvix
