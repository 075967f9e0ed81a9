#include "window/win32/curseur_application.h"

namespace trelvix {

namespace {

// The window under the mouse chooses its cursor again, when it is the program's.
void curseur_du_dessous() {
    POINT souris;
    HWND dessous = GetCursorPos(&souris) ? WindowFromPoint(souris) : nullptr;
    DWORD processus = 0;
    if (dessous != nullptr) GetWindowThreadProcessId(dessous, &processus);
    if (processus != GetCurrentProcessId()) {
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        return;
    }
    const LRESULT zone = SendMessageW(dessous, WM_NCHITTEST, 0, MAKELPARAM(souris.x, souris.y));
    SendMessageW(dessous, WM_SETCURSOR, reinterpret_cast<WPARAM>(dessous),
                 MAKELPARAM(zone, WM_MOUSEMOVE));
}

}  // namespace

void curseur_application::poser(HCURSOR curseur) {
    if (curseur == curseur_) return;
    curseur_ = curseur;
    if (curseur != nullptr)
        SetCursor(curseur);
    else
        curseur_du_dessous();
}

bool curseur_application::montrer(LPARAM l) const {
    if (curseur_ == nullptr || LOWORD(l) != HTCLIENT) return false;
    SetCursor(curseur_);
    return true;
}

}  // namespace trelvix
