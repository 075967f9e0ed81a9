#pragma once

#include <windows.h>

namespace trelvix {

// The application-wide cursor: while it is set, it wins over every control's own cursor in the
// window's inner area. One value, never stacked: a cursor, or none.
class curseur_application {
  public:
    // Makes `curseur` the application-wide cursor; none (nullptr): the window under the mouse
    // chooses its cursor again. Setting the cursor it already has does nothing.
    void poser(HCURSOR curseur);
    // Answers WM_SETCURSOR (its `l`): true when the cursor set is shown.
    bool montrer(LPARAM l) const;

  private:
    HCURSOR curseur_ = nullptr;
};

}  // namespace trelvix
