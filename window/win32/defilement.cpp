#include "window/win32/defilement.h"

#include <algorithm>
#include <optional>

namespace trelvix {

namespace {

// The bar's range is the extent, its page the visible part; returns where the bar stands.
int regler_barre(HWND fenetre, int barre, int contenu, int visible) {
    SCROLLINFO defilement{};
    defilement.cbSize = sizeof defilement;
    defilement.fMask = SIF_RANGE | SIF_PAGE;
    defilement.nMin = 0;
    defilement.nMax = contenu - 1;
    defilement.nPage = static_cast<UINT>(std::max(visible, 0));
    SetScrollInfo(fenetre, barre, &defilement, TRUE);
    defilement.fMask = SIF_POS;
    GetScrollInfo(fenetre, barre, &defilement);
    return defilement.nPos;
}

// Where `action` takes the bar described by `barre`; nothing when it is no move.
std::optional<int> position_demandee(const SCROLLINFO& barre, WORD action, int ligne) {
    const int page = static_cast<int>(barre.nPage);
    switch (action) {
        case SB_LINEUP:
            return barre.nPos - ligne;
        case SB_LINEDOWN:
            return barre.nPos + ligne;
        case SB_PAGEUP:
            return barre.nPos - page;
        case SB_PAGEDOWN:
            return barre.nPos + page;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            return barre.nTrackPos;
        case SB_TOP:
            return barre.nMin;
        case SB_BOTTOM:
            return barre.nMax;
        default:
            return std::nullopt;
    }
}

}  // namespace

void defilement_fenetre::ajuster(HWND fenetre, SIZE contenu) {
    RECT interieur;
    GetClientRect(fenetre, &interieur);
    decalage_.x = regler_barre(fenetre, SB_HORZ, contenu.cx, interieur.right);
    decalage_.y = regler_barre(fenetre, SB_VERT, contenu.cy, interieur.bottom);
}

bool defilement_fenetre::defiler(HWND fenetre, int barre, WORD action, int ligne) {
    SCROLLINFO defilement{};
    defilement.cbSize = sizeof defilement;
    defilement.fMask = SIF_ALL;
    GetScrollInfo(fenetre, barre, &defilement);
    const std::optional<int> position = position_demandee(defilement, action, ligne);
    if (!position) return false;
    defilement.fMask = SIF_POS;
    defilement.nPos = *position;
    SetScrollInfo(fenetre, barre, &defilement, TRUE);
    GetScrollInfo(fenetre, barre, &defilement);  // kept within its range by the system
    (barre == SB_HORZ ? decalage_.x : decalage_.y) = defilement.nPos;
    return true;
}

}  // namespace trelvix
