#include "window/win32/etiquette_sans_lettre.h"

#include <commctrl.h>

namespace trelvix {

namespace {

LRESULT CALLBACK sans_lettre(HWND etiquette, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                             DWORD_PTR) {
    if (message == WM_GETDLGCODE) return DefSubclassProc(etiquette, message, w, l) & ~DLGC_STATIC;
    if (message == WM_NCDESTROY) RemoveWindowSubclass(etiquette, &sans_lettre, 1);
    return DefSubclassProc(etiquette, message, w, l);
}

}  // namespace

void oter_lettre_d_acces(HWND etiquette) {
    SetWindowSubclass(etiquette, &sans_lettre, 1, 0);
}

}  // namespace trelvix
