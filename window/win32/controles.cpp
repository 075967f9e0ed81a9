#include "window/win32/controles.h"

#include <commctrl.h>

#include <algorithm>

#include "conversion/fichiers/windows/chemin_large.h"
#include "window/commun/options_fenetre.h"
#include "window/win32/etiquette_sans_lettre.h"

namespace trelvix {

namespace {

// The fonts' height: 8 points, 11 pixels high at 96 dots per inch.
constexpr int hauteur_police = 11;
// The width of a spin box's arrows, at 96 dots per inch.
constexpr int largeur_fleches = 17;

// How Windows makes a control of each kind: its class, its styles, its extended styles.
struct sorte_windows {
    const wchar_t* classe;
    DWORD style;
    DWORD style_etendu;
};

sorte_windows sorte_de(genre_controle genre) {
    switch (genre) {
        case genre_controle::bouton:
            return {WC_BUTTONW, BS_PUSHBUTTON, 0};
        case genre_controle::champ:
            return {WC_EDITW, ES_AUTOHSCROLL | ES_READONLY, WS_EX_CLIENTEDGE};
        case genre_controle::etiquette:
            return {WC_STATICW, SS_LEFT | SS_NOPREFIX, 0};
        case genre_controle::lien:  // its click comes to the window (STN_CLICKED)
            return {WC_STATICW, SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 0};
        case genre_controle::case_a_cocher:
            return {WC_BUTTONW, BS_AUTOCHECKBOX, 0};
        case genre_controle::compteur:
            return {WC_EDITW, ES_AUTOHSCROLL | ES_NUMBER, WS_EX_CLIENTEDGE};
    }
    return {WC_STATICW, 0, 0};
}

// The labels show their text as written (SS_NOPREFIX above): the status line may hold a path,
// where a "&" is no access letter.
bool est_etiquette(genre_controle genre) {
    return genre == genre_controle::etiquette || genre == genre_controle::lien;
}

HWND creer_controle(HWND fenetre, HINSTANCE instance, const controle_fenetre& controle,
                    int identifiant) {
    const sorte_windows sorte = sorte_de(controle.genre);
    const DWORD tabulation = controle.rang_tabulation >= 0 ? WS_TABSTOP : 0;
    const HWND cree = CreateWindowExW(
        sorte.style_etendu, sorte.classe, en_large(controle.texte).c_str(),
        WS_CHILD | WS_VISIBLE | tabulation | sorte.style, 0, 0, 0, 0, fenetre,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifiant)), instance, nullptr);
    if (cree != nullptr && est_etiquette(controle.genre)) oter_lettre_d_acces(cree);
    return cree;
}

// The text a control shows.
std::wstring texte_de(HWND controle) {
    const int longueur = GetWindowTextLengthW(controle);
    std::wstring texte(static_cast<size_t>(longueur) + 1, L'\0');
    GetWindowTextW(controle, texte.data(), longueur + 1);
    texte.resize(static_cast<size_t>(longueur));
    return texte;
}

}  // namespace

controles_windows::controles_windows(HWND fenetre, HINSTANCE instance, UINT points_par_pouce)
    : fenetre_(fenetre), points_par_pouce_(points_par_pouce) {
    for (int k = 0; k < nombre_controles; ++k)
        controles_[static_cast<size_t>(k)] =
            creer_controle(fenetre, instance, controles_fenetre[k], id_premier_controle + k);
    creer_fleches(instance);
    poser_polices();
}

// The arrows of the count, right after its box in the window's order: no tab stop, the box's
// text set from their position, in the count's range, at its value at start.
void controles_windows::creer_fleches(HINSTANCE instance) {
    fleches_points_ = CreateWindowExW(
        0, UPDOWN_CLASSW, nullptr,
        WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 0, 0, 0,
        fenetre_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_fleches_points)), instance,
        nullptr);
    SetWindowPos(fleches_points_, (*this)[id_points], 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(fleches_points_, UDM_SETBUDDY, reinterpret_cast<WPARAM>((*this)[id_points]), 0);
    SendMessageW(fleches_points_, UDM_SETRANGE32, points_au_moins, points_au_plus);
    SendMessageW(fleches_points_, UDM_SETPOS32, 0, points_au_depart);
}

void controles_windows::changer_resolution(UINT points_par_pouce) {
    points_par_pouce_ = points_par_pouce;
    poser_polices();
}

HFONT controles_windows::police_de(genre_controle genre) const {
    switch (genre) {
        case genre_controle::champ:
        case genre_controle::compteur:
            return police_champs_.get();
        case genre_controle::lien:
            return police_lien_.get();
        default:
            return police_.get();
    }
}

// The fonts made again at the resolution; the former ones go once no control uses them.
void controles_windows::poser_polices() {
    const auto creer = [&](const wchar_t* nom) {
        return police(CreateFontW(-echelle(hauteur_police), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, nom),
                      &DeleteObject);
    };
    police anciennes[] = {std::move(police_), std::move(police_lien_), std::move(police_champs_)};
    police_ = creer(L"MS Sans Serif");
    police_lien_ = creer(L"MS Sans Serif");
    police_champs_ = creer(L"Tahoma");
    for (int k = 0; k < nombre_controles; ++k) {
        const HFONT police_controle = police_de(controles_fenetre[k].genre);
        SendMessageW(controles_[static_cast<size_t>(k)], WM_SETFONT,
                     reinterpret_cast<WPARAM>(police_controle), TRUE);
        if (controles_fenetre[k].largeur == 0) ajuster_etiquette(id_premier_controle + k);
    }
}

void controles_windows::placer(POINT decalage) const {
    for (int k = 0; k < nombre_controles; ++k) {
        const controle_fenetre& place = controles_fenetre[k];
        const UINT sans_taille = place.largeur == 0 ? SWP_NOSIZE : 0;  // sized to its text
        const int fleches = place.genre == genre_controle::compteur ? largeur_fleches : 0;
        SetWindowPos(controles_[static_cast<size_t>(k)], nullptr,
                     echelle(place.gauche) - decalage.x, echelle(place.haut) - decalage.y,
                     echelle(place.largeur - fleches), echelle(place.hauteur),
                     sans_taille | SWP_NOZORDER | SWP_NOACTIVATE);
        if (fleches != 0)
            SetWindowPos(fleches_points_, nullptr,
                         echelle(place.gauche + place.largeur - fleches) - decalage.x,
                         echelle(place.haut) - decalage.y, echelle(fleches), echelle(place.hauteur),
                         SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(fenetre_, nullptr, TRUE);
}

void controles_windows::ajuster_etiquette(int identifiant) const {
    const controle_fenetre& controle = controles_fenetre[identifiant - id_premier_controle];
    HWND etiquette = (*this)[identifiant];
    const int largeur =
        std::max(echelle(largeur_etiquette_vide), largeur_texte(identifiant, texte_de(etiquette)));
    SetWindowPos(etiquette, nullptr, 0, 0, largeur, echelle(controle.hauteur),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(fenetre_, nullptr, TRUE);
}

int controles_windows::largeur_texte(int identifiant, const std::wstring& texte) const {
    HWND controle = (*this)[identifiant];
    SIZE taille{};
    if (HDC contexte = GetDC(controle)) {
        HGDIOBJ avant = SelectObject(
            contexte, police_de(controles_fenetre[identifiant - id_premier_controle].genre));
        GetTextExtentPoint32W(contexte, texte.c_str(), static_cast<int>(texte.size()), &taille);
        SelectObject(contexte, avant);
        ReleaseDC(controle, contexte);
    }
    return taille.cx;
}

}  // namespace trelvix
