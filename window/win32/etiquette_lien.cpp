#include "window/win32/etiquette_lien.h"

#include <commctrl.h>

#include <utility>

namespace trelvix {

etiquette_lien::etiquette_lien(HWND etiquette, std::function<void()> survole,
                               std::function<void()> quitte)
    : etiquette_(etiquette), survole_(std::move(survole)), quitte_(std::move(quitte)) {
    SetWindowSubclass(etiquette_, &etiquette_lien::procedure, 1, reinterpret_cast<DWORD_PTR>(this));
}

etiquette_lien::~etiquette_lien() {
    if (etiquette_ != nullptr) RemoveWindowSubclass(etiquette_, &etiquette_lien::procedure, 1);
}

void etiquette_lien::souris_dessus() {
    if (souris_suivie_) return;
    TRACKMOUSEEVENT suivi{};
    suivi.cbSize = sizeof suivi;
    suivi.dwFlags = TME_LEAVE;
    suivi.hwndTrack = etiquette_;
    souris_suivie_ = TrackMouseEvent(&suivi) != FALSE;
    survole_();
}

void etiquette_lien::souris_partie() {
    souris_suivie_ = false;
    quitte_();
}

LRESULT CALLBACK etiquette_lien::procedure(HWND etiquette, UINT message, WPARAM w, LPARAM l,
                                           UINT_PTR, DWORD_PTR donnees) {
    auto* lien = reinterpret_cast<etiquette_lien*>(donnees);
    switch (message) {
        case WM_MOUSEMOVE:
            lien->souris_dessus();
            break;
        case WM_MOUSELEAVE:
            lien->souris_partie();
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(etiquette, &etiquette_lien::procedure, 1);
            lien->etiquette_ = nullptr;
            break;
        default:
            break;
    }
    return DefSubclassProc(etiquette, message, w, l);
}

}  // namespace trelvix
