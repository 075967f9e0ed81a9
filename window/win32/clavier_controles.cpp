#include "window/win32/clavier_controles.h"

#include <commctrl.h>

namespace trelvix {

namespace {

bool est_bouton(HWND controle) {
    wchar_t classe[16] = {};
    GetClassNameW(controle, classe, 16);
    return lstrcmpiW(classe, WC_BUTTONW) == 0;
}

// Enter and the arrows on the focused button `bouton`; true when the key was one of them.
bool touche_sur_bouton(HWND fenetre, HWND bouton, WPARAM touche) {
    switch (touche) {
        case VK_RETURN:
            SendMessageW(bouton, BM_CLICK, 0, 0);
            return true;
        case VK_RIGHT:
        case VK_DOWN:
        case VK_LEFT:
        case VK_UP: {  // through the tab order, from button to any control
            const bool arriere = touche == VK_LEFT || touche == VK_UP;
            if (HWND suivant = GetNextDlgTabItem(fenetre, bouton, arriere)) SetFocus(suivant);
            return true;
        }
        default:
            return false;
    }
}

// The dialog manager may draw a button as the window's default after an access letter, which
// only the button with the focus may look like.
void oter_bouton_par_defaut(HWND fenetre) {
    const HWND focus = GetFocus();
    for (HWND controle = GetWindow(fenetre, GW_CHILD); controle != nullptr;
         controle = GetWindow(controle, GW_HWNDNEXT)) {
        const LONG_PTR style = GetWindowLongPtrW(controle, GWL_STYLE);
        if (controle != focus && est_bouton(controle) && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            SendMessageW(controle, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
}

}  // namespace

bool traiter_clavier(HWND fenetre, MSG& message) {
    if (fenetre == nullptr || !IsWindow(fenetre)) return false;
    if (message.hwnd != fenetre && !IsChild(fenetre, message.hwnd)) return false;
    if (message.message == WM_KEYDOWN && est_bouton(message.hwnd) &&
        touche_sur_bouton(fenetre, message.hwnd, message.wParam))
        return true;
    const bool traite = IsDialogMessageW(fenetre, &message) != FALSE;
    oter_bouton_par_defaut(fenetre);
    return traite;
}

}  // namespace trelvix
