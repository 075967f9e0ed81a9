#include "window/win32/vue_apercu.h"

#include <commctrl.h>

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "conversion/fichiers/windows/chemin_large.h"
#include "window/commun/places_apercu.h"
#include "window/commun/textes_apercu.h"
#include "window/win32/etiquette_sans_lettre.h"

namespace trelvix {

namespace {

using objet_gdi = std::unique_ptr<std::remove_pointer_t<HGDIOBJ>, decltype(&DeleteObject)>;

// An object selected into a context for as long as this lives.
class selection_gdi {
  public:
    selection_gdi(HDC contexte, HGDIOBJ objet)
        : contexte_(contexte), avant_(SelectObject(contexte, objet)) {}
    ~selection_gdi() { SelectObject(contexte_, avant_); }
    selection_gdi(const selection_gdi&) = delete;
    selection_gdi& operator=(const selection_gdi&) = delete;

  private:
    HDC contexte_;
    HGDIOBJ avant_;
};

HWND creer(HWND fenetre, HINSTANCE instance, const wchar_t* classe, const std::wstring& texte,
           DWORD style, DWORD etendu, int identifiant) {
    return CreateWindowExW(etendu, classe, texte.c_str(), WS_CHILD | style, 0, 0, 0, 0, fenetre,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifiant)), instance,
                           nullptr);
}

objet_gdi plume(sorte_trait sorte, bool pointille, int epaisseur) {
    COLORREF couleur = RGB(0, 0, 0);
    int largeur = 1;
    switch (sorte) {
        case sorte_trait::cadre:
            couleur = RGB(128, 128, 128);
            break;
        case sorte_trait::trace:
            couleur = RGB(0, 70, 160);
            largeur = 2;
            break;
        case sorte_trait::jonction:
            couleur = RGB(0, 70, 160);
            break;
        case sorte_trait::echelle:
            break;
        case sorte_trait::profil:
            couleur = RGB(150, 75, 0);
            break;
    }
    // Windows dashes only a pen one pixel wide.
    if (pointille) return {CreatePen(PS_DASH, 1, couleur), &DeleteObject};
    return {CreatePen(PS_SOLID, largeur * epaisseur, couleur), &DeleteObject};
}

}  // namespace

apercu_windows::apercu_windows(HWND fenetre, HINSTANCE instance, const controles_windows& controles)
    : fenetre_(fenetre),
      controles_(controles),
      etiquette_resume_(creer(fenetre, instance, WC_STATICW, en_large(texte_etiquette_resume),
                              SS_LEFT, 0, id_etiquette_resume)),
      resume_(creer(fenetre, instance, WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY,
                    WS_EX_CLIENTEDGE, id_resume)),
      non_repris_(
          creer(fenetre, instance, WC_STATICW, L"", SS_LEFT | SS_NOPREFIX, 0, id_non_repris)) {
    // "&Bilan" marks its access letter; what is left aside is shown as written.
    if (non_repris_ != nullptr) oter_lettre_d_acces(non_repris_);
    poser_polices();
}

void apercu_windows::poser_polices() {
    const auto poser = [](HWND controle, HFONT police) {
        SendMessageW(controle, WM_SETFONT, reinterpret_cast<WPARAM>(police), TRUE);
    };
    poser(etiquette_resume_, controles_.police_de(genre_controle::etiquette));
    poser(resume_, controles_.police_de(genre_controle::champ));
    poser(non_repris_, controles_.police_de(genre_controle::etiquette));
}

void apercu_windows::montrer(const std::optional<apercu>& montre) {
    visible_ = montre.has_value();
    dessin_ = visible_ ? montre->dessin : dessin_apercu{};
    SetWindowTextW(resume_, visible_ ? en_large(montre->resume).c_str() : L"");
    SetWindowTextW(non_repris_, visible_ ? en_large(montre->non_repris).c_str() : L"");
    for (HWND controle : {etiquette_resume_, resume_, non_repris_})
        ShowWindow(controle, visible_ ? SW_SHOWNA : SW_HIDE);
    InvalidateRect(fenetre_, nullptr, TRUE);
}

void apercu_windows::placer(POINT decalage) const {
    const auto poser = [&](HWND controle, int gauche, int haut, int largeur, int hauteur) {
        SetWindowPos(controle, nullptr, controles_.echelle(gauche) - decalage.x,
                     controles_.echelle(haut) - decalage.y, controles_.echelle(largeur),
                     controles_.echelle(hauteur), SWP_NOZORDER | SWP_NOACTIVATE);
    };
    const int gauche_resume = gauche_apercu + largeur_etiquette_resume + 4;
    poser(etiquette_resume_, gauche_apercu, haut_resume + 4, largeur_etiquette_resume, 13);
    poser(resume_, gauche_resume, haut_resume, largeur_controles() - gauche_resume,
          hauteur_champ_resume);
    poser(non_repris_, gauche_apercu, haut_non_repris, largeur_apercu, 13);
}

void apercu_windows::peindre(HDC contexte, POINT decalage) const {
    if (!visible_) return;
    const double echelle = controles_.echelle(1000) / 1000.0;
    const int x0 = controles_.echelle(gauche_apercu) - decalage.x;
    const int y0 = controles_.echelle(haut_apercu) - decalage.y;
    const auto en_pixels = [&](const point_dessin& p) {
        return POINT{x0 + static_cast<LONG>(std::lround(p.x * echelle)),
                     y0 + static_cast<LONG>(std::lround(p.y * echelle))};
    };
    const RECT fond{x0, y0, x0 + controles_.echelle(largeur_apercu),
                    y0 + controles_.echelle(hauteur_dessin)};
    FillRect(contexte, &fond, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    for (const trait_dessin& trait : dessin_.traits) {
        const objet_gdi stylo = plume(trait.sorte, trait.pointille, controles_.echelle(1));
        const selection_gdi choisi(contexte, stylo.get());
        std::vector<POINT> points;
        for (const point_dessin& p : trait.points) points.push_back(en_pixels(p));
        SetBkMode(contexte, TRANSPARENT);
        Polyline(contexte, points.data(), static_cast<int>(points.size()));
    }
    const int rayon = controles_.echelle(4);
    for (const marque_dessin& marque : dessin_.marques) {
        const objet_gdi fond_marque{
            CreateSolidBrush(marque.sorte == sorte_marque::depart ? RGB(0, 150, 0)
                                                                  : RGB(200, 0, 0)),
            &DeleteObject};
        const selection_gdi brosse(contexte, fond_marque.get());
        const selection_gdi stylo(contexte, GetStockObject(BLACK_PEN));
        const POINT centre = en_pixels(marque.centre);
        Ellipse(contexte, centre.x - rayon, centre.y - rayon, centre.x + rayon + 1,
                centre.y + rayon + 1);
    }
    const selection_gdi police(contexte, controles_.police_de(genre_controle::etiquette));
    SetBkMode(contexte, TRANSPARENT);
    SetTextColor(contexte, RGB(0, 0, 0));
    const int large = controles_.echelle(400), haut = controles_.echelle(hauteur_ligne_texte);
    for (const texte_dessin& texte : dessin_.textes) {
        const POINT place = en_pixels(texte.place);
        RECT ligne{place.x, place.y, place.x + large, place.y + haut};
        UINT drapeaux = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP;
        if (texte.alignement == alignement_texte::droite) {
            ligne = {place.x - large, place.y, place.x, place.y + haut};
            drapeaux |= DT_RIGHT;
        } else if (texte.alignement == alignement_texte::centre) {
            ligne = {place.x - large / 2, place.y, place.x + large / 2, place.y + haut};
            drapeaux |= DT_CENTER;
        }
        const std::wstring large_texte = en_large(texte.texte);
        DrawTextW(contexte, large_texte.c_str(), static_cast<int>(large_texte.size()), &ligne,
                  drapeaux);
    }
}

}  // namespace trelvix
