#include "window/win32/tform1_windows.h"

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "config_trelvix.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/fichiers/windows/chemin_large.h"
#include "conversion/messages.h"
#include "window/commun/dossier_depart.h"
#include "window/commun/page_aide.h"
#include "window/commun/places_ecran.h"
#include "window/commun/texte_boite_erreur.h"
#include "window/commun/textes_fenetre.h"
#include "window/win32/identifiants_controles.h"
#include "window/win32/titre_application_windows.h"

namespace trelvix {

namespace {

// The window's frame's size, at 96 dots per inch (where it opens: places_ecran.h).
constexpr int largeur_fenetre = 785;
constexpr int hauteur_fenetre = 165;
// The controls' extent: the right edge of the edit fields and of "aide", the bottom edge of
// the lower row of buttons. A smaller inner area scrolls.
constexpr int largeur_contenu = 761;
constexpr int hauteur_contenu = 121;
// The labels' height, and the status line's width while it is empty.
constexpr int hauteur_etiquette = 13;
constexpr int largeur_etiquette_vide = 3;
// The window's font: "MS Sans Serif", 8 points, 11 pixels high at 96 dots per inch.
constexpr int hauteur_police = 11;

struct place_controle {
    HWND TForm1::*controle;
    int gauche, haut, largeur, hauteur;  // at 96 dots per inch; no size: sized to the text
};

// The folder of the running program, UTF-8.
std::string dossier_programme() {
    std::vector<wchar_t> chemin(32768, L'\0');
    const DWORD longueur =
        GetModuleFileNameW(nullptr, chemin.data(), static_cast<DWORD>(chemin.size()));
    std::wstring nom(chemin.data(), longueur);
    return en_utf8(nom.substr(0, nom.find_last_of(L'\\')));
}

std::string dossier_courant() {
    const DWORD longueur = GetCurrentDirectoryW(0, nullptr);
    std::vector<wchar_t> chemin(longueur + 1, L'\0');
    GetCurrentDirectoryW(longueur + 1, chemin.data());
    return en_utf8(chemin.data());
}

// The user's documents folder (UTF-8), empty when the system knows none.
std::string dossier_documents() {
    wchar_t chemin[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, chemin)))
        return {};
    return en_utf8(chemin);
}

bool est_dossier(const std::string& chemin) {
    const DWORD attributs = GetFileAttributesW(en_large(chemin).c_str());
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY);
}

// The folder a file dialog starts in: its fixed folder when it exists, else the user's
// documents.
std::string dossier_initial(std::string_view fixe) {
    const std::string documents = dossier_documents();
    return dossier_depart(fixe, documents, documents, est_dossier);
}

// Hands a document or a web address to the shell, which opens it with the program that goes
// with it: no owner, the default verb, no parameters, no working folder, shown as it was
// last. False when the shell could not (no such file, no program for it).
bool demander_shell(const std::wstring& document) {
    const HINSTANCE resultat =
        ShellExecuteW(nullptr, nullptr, document.c_str(), nullptr, nullptr, SW_SHOW);
    return reinterpret_cast<INT_PTR>(resultat) > 32;
}

// The one file of a drop, when it is a file: several files, or a folder, give nothing.
std::optional<std::string> fichier_depose(HDROP depot) {
    if (DragQueryFileW(depot, 0xFFFFFFFF, nullptr, 0) != 1) return std::nullopt;
    const UINT longueur = DragQueryFileW(depot, 0, nullptr, 0);
    std::wstring chemin(longueur + 1, L'\0');
    if (DragQueryFileW(depot, 0, chemin.data(), longueur + 1) != longueur) return std::nullopt;
    chemin.resize(longueur);
    const DWORD attributs = GetFileAttributesW(chemin.c_str());
    if (attributs == INVALID_FILE_ATTRIBUTES || (attributs & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return en_utf8(chemin);
}

// The width `texte` takes drawn in `police` in the control `controle`.
int largeur_texte(HWND controle, HFONT police, const std::wstring& texte) {
    SIZE taille{};
    if (HDC contexte = GetDC(controle)) {
        HGDIOBJ avant = SelectObject(contexte, police);
        GetTextExtentPoint32W(contexte, texte.c_str(), static_cast<int>(texte.size()), &taille);
        SelectObject(contexte, avant);
        ReleaseDC(controle, contexte);
    }
    return taille.cx;
}

bool est_bouton(HWND controle) {
    wchar_t classe[16] = {};
    GetClassNameW(controle, classe, 16);
    return lstrcmpiW(classe, WC_BUTTONW) == 0;
}

}  // namespace

TForm1::TForm1(etat_selection& selection, HINSTANCE instance)
    : clics_fenetre(selection),
      OpenDialog1(sorte_dialogue::ouvrir, filtre_PCX5),
      SaveDialog1(sorte_dialogue::enregistrer, filtre_IGN),
      couleur_Pelvora_(GetSysColor(COLOR_WINDOWTEXT)) {
    WNDCLASSEXW classe{};
    classe.cbSize = sizeof classe;
    classe.lpfnWndProc = &TForm1::procedure;
    classe.hInstance = instance;
    classe.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    classe.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), 0));
    classe.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classe.lpszClassName = classe_TForm1;
    RegisterClassExW(&classe);

    points_par_pouce_ = GetDpiForSystem();
    const std::wstring titre = en_large(titre_fenetre);
    CreateWindowExW(WS_EX_CONTROLPARENT, classe_TForm1, titre.c_str(),
                    WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL,
                    echelle(place_fenetre.x), echelle(place_fenetre.y), echelle(largeur_fenetre),
                    echelle(hauteur_fenetre), nullptr, nullptr, instance, this);
    if (fenetre_ == nullptr) throw std::bad_alloc();
    // The monitor the window landed on may have another resolution than the system's.
    if (const UINT ppp = GetDpiForWindow(fenetre_); ppp != 0 && ppp != points_par_pouce_) {
        points_par_pouce_ = ppp;
        SetWindowPos(fenetre_, nullptr, 0, 0, echelle(largeur_fenetre), echelle(hauteur_fenetre),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    creer_controles(instance);
    focus_garde_ = PCX5;              // the first control in tab order
    DragAcceptFiles(fenetre_, TRUE);  // a track dropped anywhere on the window is chosen
}

TForm1::~TForm1() {
    if (fenetre_ != nullptr) DestroyWindow(fenetre_);
    if (police_ != nullptr) DeleteObject(police_);
    if (police_Pelvora_ != nullptr) DeleteObject(police_Pelvora_);
    if (police_champs_ != nullptr) DeleteObject(police_champs_);
}

int TForm1::echelle(int pixels) const {
    return MulDiv(pixels, static_cast<int>(points_par_pouce_), USER_DEFAULT_SCREEN_DPI);
}

void TForm1::creer_controles(HINSTANCE instance) {
    const auto creer = [&](const wchar_t* classe, std::string_view texte, DWORD style,
                           int identifiant) {
        return CreateWindowExW(
            0, classe, en_large(texte).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, fenetre_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifiant)), instance, nullptr);
    };
    constexpr DWORD bouton = WS_TABSTOP | BS_PUSHBUTTON;
    constexpr DWORD champ = WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY;
    // Created in tab order.
    PCX5 = creer(WC_BUTTONW, "&Choisir le fichier PCX5", bouton, id_PCX5);
    IGN_Rando = creer(WC_BUTTONW, "&Déterminer le fichier IGN Rando", bouton, id_IGN_Rando);
    Exporter = creer(WC_BUTTONW, "&Exporter le fichier IGN Rando", bouton, id_Exporter);
    choix_IGN = CreateWindowExW(
        WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_CHILD | WS_VISIBLE | champ, 0, 0, 0, 0, fenetre_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_choix_IGN)), instance, nullptr);
    choix_PCX5 = CreateWindowExW(
        WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_CHILD | WS_VISIBLE | champ, 0, 0, 0, 0, fenetre_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_choix_PCX5)), instance, nullptr);
    quitter = creer(WC_BUTTONW, "&Quitter", bouton, id_quitter);
    aide = creer(WC_BUTTONW, "&Aide", bouton, id_aide);
    termine = creer(WC_STATICW, "", SS_LEFT | SS_NOPREFIX, id_termine);
    Pelvora = creer(WC_STATICW, "Pelvora", SS_LEFT | SS_NOPREFIX | SS_NOTIFY, id_Pelvora);
    SetWindowSubclass(Pelvora, &TForm1::procedure_Pelvora, 1, reinterpret_cast<DWORD_PTR>(this));
    poser_polices();
    ajuster_defilement();
}

// The path fields show names in any script: their font is one Windows links to others for
// the characters it lacks (Tahoma, the dialogs' own), where the bitmap "MS Sans Serif" of the
// other controls would show boxes.
void TForm1::poser_polices() {
    const auto police = [&](const wchar_t* nom) {
        return CreateFontW(-echelle(hauteur_police), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, nom);
    };
    HFONT anciennes[] = {police_, police_Pelvora_, police_champs_};
    police_ = police(L"MS Sans Serif");
    police_Pelvora_ = police(L"MS Sans Serif");
    police_champs_ = police(L"Tahoma");
    for (HWND controle : {PCX5, IGN_Rando, Exporter, quitter, aide, termine})
        SendMessageW(controle, WM_SETFONT, reinterpret_cast<WPARAM>(police_), TRUE);
    for (HWND champ : {choix_IGN, choix_PCX5})
        SendMessageW(champ, WM_SETFONT, reinterpret_cast<WPARAM>(police_champs_), TRUE);
    SendMessageW(Pelvora, WM_SETFONT, reinterpret_cast<WPARAM>(police_Pelvora_), TRUE);
    for (HFONT ancienne : anciennes)
        if (ancienne != nullptr) DeleteObject(ancienne);
    ajuster_etiquette(termine, police_);
    ajuster_etiquette(Pelvora, police_Pelvora_);
}

void TForm1::ajuster_etiquette(HWND etiquette, HFONT police) {
    const int longueur = GetWindowTextLengthW(etiquette);
    std::wstring texte(static_cast<size_t>(longueur) + 1, L'\0');
    GetWindowTextW(etiquette, texte.data(), longueur + 1);
    texte.resize(static_cast<size_t>(longueur));
    SetWindowPos(
        etiquette, nullptr, 0, 0,
        std::max<int>(echelle(largeur_etiquette_vide), largeur_texte(etiquette, police, texte)),
        echelle(hauteur_etiquette), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(fenetre_, nullptr, TRUE);
}

void TForm1::placer_controles() {
    static constexpr place_controle places[] = {
        {&TForm1::PCX5, 8, 8, 161, 33},          {&TForm1::IGN_Rando, 8, 48, 161, 33},
        {&TForm1::Exporter, 8, 88, 161, 33},     {&TForm1::choix_IGN, 176, 56, 585, 21},
        {&TForm1::choix_PCX5, 176, 16, 585, 21}, {&TForm1::quitter, 552, 88, 57, 33},
        {&TForm1::aide, 712, 88, 49, 33},        {&TForm1::termine, 176, 104, 0, 0},
        {&TForm1::Pelvora, 624, 104, 0, 0},
    };
    for (const place_controle& place : places) {
        const UINT sans_taille = place.largeur == 0 ? SWP_NOSIZE : 0;
        SetWindowPos(this->*place.controle, nullptr, echelle(place.gauche) - decalage_x_,
                     echelle(place.haut) - decalage_y_, echelle(place.largeur),
                     echelle(place.hauteur), sans_taille | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(fenetre_, nullptr, TRUE);
}

// A scroll bar for each direction in which the inner area is smaller than the controls'
// extent; none otherwise.
void TForm1::ajuster_defilement() {
    RECT interieur;
    GetClientRect(fenetre_, &interieur);
    const auto regler = [&](int barre, int contenu, int visible) {
        SCROLLINFO defilement{};
        defilement.cbSize = sizeof defilement;
        defilement.fMask = SIF_RANGE | SIF_PAGE;
        defilement.nMin = 0;
        defilement.nMax = contenu - 1;
        defilement.nPage = static_cast<UINT>(std::max(visible, 0));
        SetScrollInfo(fenetre_, barre, &defilement, TRUE);
        defilement.fMask = SIF_POS;
        GetScrollInfo(fenetre_, barre, &defilement);
        return defilement.nPos;
    };
    decalage_x_ = regler(SB_HORZ, echelle(largeur_contenu), interieur.right);
    decalage_y_ = regler(SB_VERT, echelle(hauteur_contenu), interieur.bottom);
    placer_controles();
}

void TForm1::defiler(int barre, WORD action) {
    SCROLLINFO defilement{};
    defilement.cbSize = sizeof defilement;
    defilement.fMask = SIF_ALL;
    GetScrollInfo(fenetre_, barre, &defilement);
    int position = defilement.nPos;
    const int ligne = echelle(8);
    switch (action) {
        case SB_LINEUP:
            position -= ligne;
            break;
        case SB_LINEDOWN:
            position += ligne;
            break;
        case SB_PAGEUP:
            position -= static_cast<int>(defilement.nPage);
            break;
        case SB_PAGEDOWN:
            position += static_cast<int>(defilement.nPage);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = defilement.nTrackPos;
            break;
        case SB_TOP:
            position = defilement.nMin;
            break;
        case SB_BOTTOM:
            position = defilement.nMax;
            break;
        default:
            return;
    }
    defilement.fMask = SIF_POS;
    defilement.nPos = position;
    SetScrollInfo(fenetre_, barre, &defilement, TRUE);
    GetScrollInfo(fenetre_, barre, &defilement);  // kept within its range by the system
    (barre == SB_HORZ ? decalage_x_ : decalage_y_) = defilement.nPos;
    placer_controles();
}

bool TForm1::traiter_clavier(MSG& message) {
    if (fenetre_ == nullptr || !IsWindow(fenetre_)) return false;
    if (message.hwnd != fenetre_ && !IsChild(fenetre_, message.hwnd)) return false;
    if (message.message == WM_KEYDOWN && est_bouton(message.hwnd)) {
        switch (message.wParam) {
            case VK_RETURN:  // presses the focused button
                SendMessageW(message.hwnd, BM_CLICK, 0, 0);
                return true;
            case VK_RIGHT:
            case VK_DOWN:
            case VK_LEFT:
            case VK_UP: {  // through the tab order, from button to any control
                const bool arriere = message.wParam == VK_LEFT || message.wParam == VK_UP;
                if (HWND suivant = GetNextDlgTabItem(fenetre_, message.hwnd, arriere))
                    SetFocus(suivant);
                return true;
            }
            default:
                break;
        }
    }
    // Tab and Shift+Tab, the access letters (with Alt anywhere, alone on a button), Space.
    const bool traite = IsDialogMessageW(fenetre_, &message) != FALSE;
    oter_bouton_par_defaut();
    return traite;
}

// No button is the window's default: the dialog manager may draw one so after an access
// letter, which only the button with the focus may look like.
void TForm1::oter_bouton_par_defaut() {
    const HWND focus = GetFocus();
    for (HWND bouton : {PCX5, IGN_Rando, Exporter, quitter, aide}) {
        const LONG_PTR style = GetWindowLongPtrW(bouton, GWL_STYLE);
        if (bouton != focus && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            SendMessageW(bouton, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
}

LRESULT CALLBACK TForm1::procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* Form1 = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        Form1->fenetre_ = fenetre;
        SetWindowLongPtrW(fenetre, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Form1));
    }
    auto* Form1 = reinterpret_cast<TForm1*>(GetWindowLongPtrW(fenetre, GWLP_USERDATA));
    if (Form1 == nullptr) return DefWindowProcW(fenetre, message, w, l);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(fenetre, GWLP_USERDATA, 0);
        Form1->fenetre_ = nullptr;
        return DefWindowProcW(fenetre, message, w, l);
    }
    return Form1->traiter(message, w, l);
}

LRESULT CALLBACK TForm1::procedure_Pelvora(HWND etiquette, UINT message, WPARAM w, LPARAM l,
                                           UINT_PTR, DWORD_PTR donnees) {
    auto* Form1 = reinterpret_cast<TForm1*>(donnees);
    switch (message) {
        case WM_MOUSEMOVE:
            if (!Form1->souris_suivie_) {
                TRACKMOUSEEVENT suivi{};
                suivi.cbSize = sizeof suivi;
                suivi.dwFlags = TME_LEAVE;
                suivi.hwndTrack = etiquette;
                Form1->souris_suivie_ = TrackMouseEvent(&suivi) != FALSE;
                Form1->PelvoraEnter();
            }
            break;
        case WM_MOUSELEAVE:
            Form1->souris_suivie_ = false;
            Form1->PelvoraLeave();
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(etiquette, &TForm1::procedure_Pelvora, 1);
            break;
        default:
            break;
    }
    return DefSubclassProc(etiquette, message, w, l);
}

LRESULT TForm1::traiter(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_COMMAND:
            if (l != 0 && (HIWORD(w) == BN_CLICKED || HIWORD(w) == STN_CLICKED))
                commande(LOWORD(w));
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(w) == WA_INACTIVE) {
                if (HWND focus = GetFocus(); focus != nullptr && IsChild(fenetre_, focus))
                    focus_garde_ = focus;
            } else if (focus_garde_ != nullptr) {
                SetFocus(focus_garde_);
            }
            return 0;
        case WM_SETFOCUS:
            if (focus_garde_ != nullptr) SetFocus(focus_garde_);
            return 0;
        case WM_CTLCOLORSTATIC: {
            const auto controle = reinterpret_cast<HWND>(l);
            if (controle != termine && controle != Pelvora) break;  // read-only edit fields
            const auto contexte = reinterpret_cast<HDC>(w);
            SetTextColor(contexte,
                         controle == Pelvora ? couleur_Pelvora_ : GetSysColor(COLOR_WINDOWTEXT));
            SetBkMode(contexte, TRANSPARENT);
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_SETCURSOR:
            if (curseur_application_ != nullptr && LOWORD(l) == HTCLIENT) {
                SetCursor(curseur_application_);
                return TRUE;
            }
            break;
        case WM_SIZE:
            ajuster_defilement();
            return 0;
        case WM_DROPFILES: {
            const auto depot = reinterpret_cast<HDROP>(w);
            const std::optional<std::string> chemin = fichier_depose(depot);
            DragFinish(depot);
            if (chemin) choisir_trace(*chemin);
            return 0;
        }
        case WM_HSCROLL:
            defiler(SB_HORZ, LOWORD(w));
            return 0;
        case WM_VSCROLL:
            defiler(SB_VERT, LOWORD(w));
            return 0;
        case WM_DPICHANGED: {
            points_par_pouce_ = HIWORD(w);
            const auto* propose = reinterpret_cast<const RECT*>(l);
            SetWindowPos(fenetre_, nullptr, propose->left, propose->top,
                         propose->right - propose->left, propose->bottom - propose->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            poser_polices();
            ajuster_defilement();
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(fenetre_, message, w, l);
}

// Runs a control's handler; a failure that leaves it is shown in the error box, and the
// window carries on as it was.
void TForm1::commande(int identifiant) {
    try {
        switch (identifiant) {
            case id_PCX5:
                PCX5Click();
                break;
            case id_IGN_Rando:
                IGN_RandoClick();
                break;
            case id_Exporter:
                ExporterClick();
                break;
            case id_quitter:
                quitterClick();
                break;
            case id_aide:
                aideClick();
                break;
            case id_Pelvora:
                PelvoraClick();
                break;
            default:
                break;
        }
    } catch (const erreur_es& erreur) {
        montrer_erreur(texte_boite_erreur(erreur));
    } catch (const std::bad_alloc&) {
        montrer_erreur(texte_boite_erreur(erreur_es(erreur_memoire)));
    }
}

// The error box: stop icon, OK; the window is disabled while the box is up, active again
// after it.
void TForm1::montrer_erreur(const std::string& texte) {
    MessageBoxW(fenetre_, en_large(texte).c_str(), titre_application().c_str(),
                MB_OK | MB_ICONSTOP);
}

void TForm1::montrer_statut(std::string_view statut) {
    SetWindowTextW(termine, en_large(statut).c_str());
    ajuster_etiquette(termine, police_);
    UpdateWindow(fenetre_);
}

bool TForm1::tient_dans_statut(std::string_view statut) const {
    return largeur_texte(termine, police_, en_large(statut)) <= echelle(largeur_statut);
}

std::optional<std::string> TForm1::executer_dialogue(choix_fichier choix,
                                                     std::string_view dossier_fixe,
                                                     std::string_view titre) {
    dialogue_fichier& dialogue = choix == choix_fichier::trace ? OpenDialog1 : SaveDialog1;
    if (!dialogue.executer(fenetre_, dossier_initial(dossier_fixe), titre)) return std::nullopt;
    return dialogue.nom_fichier();
}

void TForm1::garder_nom(choix_fichier choix, const std::string& chemin) {
    (choix == choix_fichier::trace ? OpenDialog1 : SaveDialog1).garder_nom(chemin);
}

void TForm1::montrer_chemin(choix_fichier choix, const std::string& chemin) {
    SetWindowTextW(choix == choix_fichier::trace ? choix_PCX5 : choix_IGN,
                   en_large(chemin).c_str());
}

void TForm1::quitterClick() {
    DestroyWindow(fenetre_);
}

// An address the shell cannot open (no program for it) is said so, with the address.
void TForm1::PelvoraClick() {
    if (demander_shell(en_large(adresse_site))) return;
    montrer_erreur(std::string(texte_lien_impossible) + "\n" + adresse_site);
}

void TForm1::poser_curseur_application(HCURSOR curseur) {
    if (curseur == curseur_application_) return;
    curseur_application_ = curseur;
    if (curseur != nullptr) {
        SetCursor(curseur);
        return;
    }
    // The window under the mouse chooses its cursor again, when it is the program's.
    POINT souris;
    HWND dessous = GetCursorPos(&souris) ? WindowFromPoint(souris) : nullptr;
    DWORD processus = 0;
    if (dessous != nullptr) GetWindowThreadProcessId(dessous, &processus);
    if (processus == GetCurrentProcessId()) {
        const LRESULT zone = SendMessageW(dessous, WM_NCHITTEST, 0, MAKELPARAM(souris.x, souris.y));
        SendMessageW(dessous, WM_SETCURSOR, reinterpret_cast<WPARAM>(dessous),
                     MAKELPARAM(zone, WM_MOUSEMOVE));
    } else {
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    }
}

// Under the mouse the link is red, under a pointing hand.
void TForm1::PelvoraEnter() {
    if (couleur_Pelvora_ != RGB(255, 0, 0)) {
        couleur_Pelvora_ = RGB(255, 0, 0);
        InvalidateRect(Pelvora, nullptr, TRUE);
    }
    poser_curseur_application(LoadCursorW(nullptr, IDC_HAND));
}

void TForm1::PelvoraLeave() {
    if (const COLORREF texte = GetSysColor(COLOR_WINDOWTEXT); couleur_Pelvora_ != texte) {
        couleur_Pelvora_ = texte;
        InvalidateRect(Pelvora, nullptr, TRUE);
    }
    poser_curseur_application(nullptr);
}

// The help page of the current folder, else the one beside the program, handed to the shell
// by its full path: a bare name would be looked for by the shell, which may try the program's
// folder first. Without either, the name alone: the shell says it finds nothing.
// A page the shell cannot open (none found, no program for it) is said so, with its path.
void TForm1::aideClick() {
    const std::optional<std::string> dossier =
        dossier_aide({dossier_courant(), dossier_programme()}, [](const std::string& d) {
            const DWORD attributs = GetFileAttributesW(en_large(d + "\\" + nom_page_aide).c_str());
            return attributs != INVALID_FILE_ATTRIBUTES && !(attributs & FILE_ATTRIBUTE_DIRECTORY);
        });
    const std::string page = dossier ? *dossier + "\\" + nom_page_aide : nom_page_aide;
    if (demander_shell(en_large(page))) return;
    montrer_erreur(std::string(texte_aide_impossible) + "\n" + page);
}

}  // namespace trelvix
