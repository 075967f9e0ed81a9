#include "window/win32/tform1.h"

#include <shellapi.h>
#include <shlobj.h>

#include <new>
#include <optional>
#include <string>

#include "config_trelvix.h"
#include "conversion/fichiers/windows/chemin_large.h"
#include "window/commun/dossier_depart.h"
#include "window/commun/echec_gestionnaire.h"
#include "window/commun/filtre_ouverture.h"
#include "window/commun/places_apercu.h"
#include "window/commun/places_ecran.h"
#include "window/commun/texte_boite_erreur.h"
#include "window/commun/textes_fenetre.h"
#include "window/win32/boite_question.h"
#include "window/win32/chercher_aide.h"
#include "window/win32/clavier_controles.h"
#include "window/win32/identifiants_controles.h"
#include "window/win32/titre_application.h"

namespace trelvix {

namespace {

// The window's frame's size, at 96 dots per inch (where it opens: places_ecran.h).
constexpr int largeur_fenetre = 785;
constexpr int hauteur_fenetre = 193;
// How far a scroll bar's arrow scrolls, at 96 dots per inch.
constexpr int ligne_defilement = 8;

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

// The files of a drop, folders (and names that lead nowhere) left aside.
std::vector<std::string> fichiers_deposes(HDROP depot) {
    std::vector<std::string> fichiers;
    const UINT nombre = DragQueryFileW(depot, 0xFFFFFFFF, nullptr, 0);
    for (UINT k = 0; k < nombre; ++k) {
        const UINT longueur = DragQueryFileW(depot, k, nullptr, 0);
        std::wstring chemin(longueur + 1, L'\0');
        if (DragQueryFileW(depot, k, chemin.data(), longueur + 1) != longueur) continue;
        chemin.resize(longueur);
        const DWORD attributs = GetFileAttributesW(chemin.c_str());
        if (attributs != INVALID_FILE_ATTRIBUTES && !(attributs & FILE_ATTRIBUTE_DIRECTORY))
            fichiers.push_back(en_utf8(chemin));
    }
    return fichiers;
}

// The text a control shows, UTF-8.
std::string texte_controle(HWND controle) {
    std::wstring texte(static_cast<size_t>(GetWindowTextLengthW(controle)) + 1, L'\0');
    texte.resize(static_cast<size_t>(
        GetWindowTextW(controle, texte.data(), static_cast<int>(texte.size()))));
    return en_utf8(texte);
}

void enregistrer_classe(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW classe{};
    classe.cbSize = sizeof classe;
    classe.lpfnWndProc = procedure;
    classe.hInstance = instance;
    classe.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    classe.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), 0));
    classe.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classe.lpszClassName = classe_TForm1;
    RegisterClassExW(&classe);
}

}  // namespace

TForm1::TForm1(etat_selection& selection, HINSTANCE instance)
    : clics_fenetre(selection),
      OpenDialog1(sorte_dialogue::ouvrir, filtre_PCX5()),
      SaveDialog1(sorte_dialogue::enregistrer, filtre_IGN),
      couleur_Pelvora_(GetSysColor(COLOR_WINDOWTEXT)) {
    creer_fenetre(instance);
    suivi_Pelvora_.emplace((*controles_)[id_Pelvora], [this] { PelvoraEnter(); },
                           [this] { PelvoraLeave(); });
    ajuster_defilement();
    focus_garde_ = (*controles_)[id_PCX5];  // the first control in tab order
    DragAcceptFiles(fenetre_, TRUE);        // a track dropped anywhere on the window is chosen
}

TForm1::~TForm1() {
    if (fenetre_ != nullptr) DestroyWindow(fenetre_);
}

// The window at the system's resolution, then at its monitor's, which may differ; then its
// controls.
void TForm1::creer_fenetre(HINSTANCE instance) {
    enregistrer_classe(instance, &TForm1::procedure);
    UINT ppp = GetDpiForSystem();
    const std::wstring titre = en_large(titre_fenetre);
    CreateWindowExW(WS_EX_CONTROLPARENT, classe_TForm1, titre.c_str(),
                    WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL,
                    a_l_echelle(place_fenetre.x, ppp), a_l_echelle(place_fenetre.y, ppp),
                    a_l_echelle(largeur_fenetre, ppp), a_l_echelle(hauteur_fenetre, ppp), nullptr,
                    nullptr, instance, this);
    if (fenetre_ == nullptr) throw std::bad_alloc();
    if (const UINT moniteur = GetDpiForWindow(fenetre_); moniteur != 0 && moniteur != ppp) {
        ppp = moniteur;
        SetWindowPos(fenetre_, nullptr, 0, 0, a_l_echelle(largeur_fenetre, ppp),
                     a_l_echelle(hauteur_fenetre, ppp), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    controles_.emplace(fenetre_, instance, ppp);
    apercu_.emplace(fenetre_, instance, *controles_);
}

bool TForm1::traiter_clavier(MSG& message) {
    return trelvix::traiter_clavier(fenetre_, message);
}

// Until its controls are made, the window does what Windows does by default.
LRESULT CALLBACK TForm1::procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* Form1 = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        Form1->fenetre_ = fenetre;
        SetWindowLongPtrW(fenetre, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Form1));
    }
    auto* Form1 = reinterpret_cast<TForm1*>(GetWindowLongPtrW(fenetre, GWLP_USERDATA));
    if (message == WM_NCDESTROY && Form1 != nullptr) {
        SetWindowLongPtrW(fenetre, GWLP_USERDATA, 0);
        Form1->fenetre_ = nullptr;
    }
    if (Form1 == nullptr || Form1->fenetre_ == nullptr || !Form1->controles_)
        return DefWindowProcW(fenetre, message, w, l);
    return Form1->traiter(message, w, l);
}

LRESULT TForm1::traiter(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_COMMAND:
            return sur_commande(w, l);
        case WM_ACTIVATE:
            return sur_activation(w);
        case WM_SETFOCUS:
            return rendre_focus();
        case WM_CTLCOLORSTATIC:
            return sur_couleur_etiquette(w, l);
        case WM_SETCURSOR:
            return sur_curseur(w, l);
        case WM_SIZE:
            return ajuster_defilement();
        case WM_PAINT:
            return peindre();
        case WM_DROPFILES:
            return sur_depot(reinterpret_cast<HDROP>(w));
        case WM_HSCROLL:
            return l != 0 ? 0 : defiler(SB_HORZ, LOWORD(w));
        case WM_VSCROLL:  // the count's arrows send it too: theirs is no scrolling of the window
            if (l != 0) return sur_fleches_points(LOWORD(w));
            return defiler(SB_VERT, LOWORD(w));
        case WM_NEXTDLGCTL:
            return sur_controle_suivant(w, l);
        case WM_DPICHANGED:
            return sur_resolution(HIWORD(w), *reinterpret_cast<const RECT*>(l));
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(fenetre_, message, w, l);
    }
}

// A click on a button or on the link; the count's box as it loses the focus.
LRESULT TForm1::sur_commande(WPARAM w, LPARAM l) {
    if (l != 0 && LOWORD(w) == id_points) return sur_commande_points(HIWORD(w));
    if (l != 0 && (HIWORD(w) == BN_CLICKED || HIWORD(w) == STN_CLICKED)) commande(LOWORD(w));
    return 0;
}

// Once the person leaves the count's box, it shows the count it stands for.
LRESULT TForm1::sur_commande_points(WORD notification) {
    if (notification == EN_KILLFOCUS) options_changees();
    return 0;
}

// The count stepped by its arrows: followed once the mouse lets them go (not at each step while
// they are held), or at once when stepped by the arrow keys in the box, after which the arrows
// tell no end.
LRESULT TForm1::sur_fleches_points(WORD action) {
    const bool souris_tenue = GetKeyState(VK_LBUTTON) < 0;
    if (action == SB_ENDSCROLL || (action == SB_THUMBPOSITION && !souris_tenue)) options_changees();
    return 0;
}

// The dialog manager asks the window to move the focus: to a label's access letter it gives the
// focus to the label, then on to the next control in tab order ("&Bilan" to the summary). A
// window that is no dialog does it itself, as a dialog's own procedure would.
LRESULT TForm1::sur_controle_suivant(WPARAM w, LPARAM l) {
    const HWND vers = LOWORD(l) != 0 ? reinterpret_cast<HWND>(w)
                                     : GetNextDlgTabItem(fenetre_, GetFocus(), w != 0);
    if (vers != nullptr && IsChild(fenetre_, vers)) SetFocus(vers);
    return 0;
}

// The control that had the focus when the window was left has it again when it comes back.
LRESULT TForm1::sur_activation(WPARAM w) {
    if (LOWORD(w) != WA_INACTIVE) return rendre_focus();
    if (HWND focus = GetFocus(); focus != nullptr && IsChild(fenetre_, focus)) focus_garde_ = focus;
    return 0;
}

LRESULT TForm1::rendre_focus() {
    if (focus_garde_ != nullptr) SetFocus(focus_garde_);
    return 0;
}

// The labels drawn on the window's face, the link in its colour; the read-only edit fields,
// which ask too, as Windows draws them.
LRESULT TForm1::sur_couleur_etiquette(WPARAM w, LPARAM l) {
    const auto controle = reinterpret_cast<HWND>(l);
    const HWND Pelvora = (*controles_)[id_Pelvora];
    if (controle != (*controles_)[id_termine] && controle != Pelvora &&
        controle != (*controles_)[id_points_texte])
        return DefWindowProcW(fenetre_, WM_CTLCOLORSTATIC, w, l);
    const auto contexte = reinterpret_cast<HDC>(w);
    SetTextColor(contexte, controle == Pelvora ? couleur_Pelvora_ : GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(contexte, TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

LRESULT TForm1::sur_curseur(WPARAM w, LPARAM l) {
    if (curseur_.montrer(l)) return TRUE;
    return DefWindowProcW(fenetre_, WM_SETCURSOR, w, l);
}

LRESULT TForm1::sur_depot(HDROP depot) {
    const std::vector<std::string> chemins = fichiers_deposes(depot);
    DragFinish(depot);
    prendre_traces(chemins);
    return 0;
}

void TForm1::prendre_traces(const std::vector<std::string>& traces) {
    if (const std::optional<erreur_es> echec = echec_gestionnaire([&] { choisir_traces(traces); }))
        montrer_erreur(texte_boite_erreur(*echec));
}

// The window where Windows proposes it for the monitor's new resolution, its controls at it.
LRESULT TForm1::sur_resolution(UINT points_par_pouce, const RECT& propose) {
    SetWindowPos(fenetre_, nullptr, propose.left, propose.top, propose.right - propose.left,
                 propose.bottom - propose.top, SWP_NOZORDER | SWP_NOACTIVATE);
    controles_->changer_resolution(points_par_pouce);
    if (apercu_) apercu_->poser_polices();
    return ajuster_defilement();
}

// A scroll bar for each direction in which the inner area is smaller than the controls'
// extent; none otherwise.
LRESULT TForm1::ajuster_defilement() {
    const int apercu = apercu_ && apercu_->visible() ? hauteur_apercu : 0;
    defilement_.ajuster(fenetre_, {controles_->echelle(largeur_controles()),
                                   controles_->echelle(hauteur_controles() + apercu)});
    controles_->placer(defilement_.decalage());
    if (apercu_) apercu_->placer(defilement_.decalage());
    return 0;
}

LRESULT TForm1::defiler(int barre, WORD action) {
    if (defilement_.defiler(fenetre_, barre, action, controles_->echelle(ligne_defilement))) {
        controles_->placer(defilement_.decalage());
        if (apercu_) apercu_->placer(defilement_.decalage());
    }
    return 0;
}

// The window's face: the preview's drawing, when there is one.
LRESULT TForm1::peindre() {
    PAINTSTRUCT peinture;
    HDC contexte = BeginPaint(fenetre_, &peinture);
    if (contexte != nullptr && apercu_) apercu_->peindre(contexte, defilement_.decalage());
    EndPaint(fenetre_, &peinture);
    return 0;
}

void TForm1::signaler_echec(const erreur_es& echec) {
    montrer_erreur(texte_boite_erreur(echec));
}

// The window grows by the preview's height while there is one, and is back to its size
// without.
void TForm1::montrer_apercu(const std::optional<apercu>& montre) {
    apercu_->montrer(montre);
    const int plus = montre ? hauteur_apercu : 0;
    SetWindowPos(fenetre_, nullptr, 0, 0, controles_->echelle(largeur_fenetre),
                 controles_->echelle(hauteur_fenetre + plus),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ajuster_defilement();
}

// Runs a control's handler; a failure that leaves it is shown in the error box
// (echec_gestionnaire.h), and the window carries on as it was.
void TForm1::commande(int identifiant) {
    const std::optional<erreur_es> echec = echec_gestionnaire([&] {
        switch (identifiant) {
            case id_PCX5:
                return PCX5Click();
            case id_IGN_Rando:
                return IGN_RandoClick();
            case id_Exporter:
                return ExporterClick();
            case id_quitter:
                return quitterClick();
            case id_aide:
                return aideClick();
            case id_Pelvora:
                return PelvoraClick();
            case id_alleger:
                return options_changees();
            default:
                return;
        }
    });
    if (echec) montrer_erreur(texte_boite_erreur(*echec));
}

// The error box: stop icon, OK; the window is disabled while the box is up, active again
// after it.
void TForm1::montrer_erreur(const std::string& texte) {
    MessageBoxW(fenetre_, en_large(texte).c_str(), titre_application().c_str(),
                MB_OK | MB_ICONSTOP);
}

void TForm1::montrer_statut(std::string_view statut) {
    SetWindowTextW((*controles_)[id_termine], en_large(statut).c_str());
    controles_->ajuster_etiquette(id_termine);
    UpdateWindow(fenetre_);
}

bool TForm1::tient_dans_statut(std::string_view statut) const {
    return controles_->largeur_texte(id_termine, en_large(statut)) <=
           controles_->echelle(largeur_statut);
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
    SetWindowTextW((*controles_)[choix == choix_fichier::trace ? id_choix_PCX5 : id_choix_IGN],
                   en_large(chemin).c_str());
}

// The count as its box shows it, the box set to show it when it held something else (a number
// beyond the range, a text pasted in it).
options_fenetre TForm1::options_lues() const {
    const auto coche = [&](int identifiant) {
        return SendMessageW((*controles_)[identifiant], BM_GETCHECK, 0, 0) == BST_CHECKED;
    };
    const HWND boite = (*controles_)[id_points];
    const HWND fleches = (*controles_)[id_fleches_points];
    const std::string texte = texte_controle(boite);
    const int avant = static_cast<int>(SendMessageW(fleches, UDM_GETPOS32, 0, 0));
    const int points = points_du_texte(texte, avant);
    if (texte != std::to_string(points)) SendMessageW(fleches, UDM_SETPOS32, 0, points);
    return options_montrees(coche(id_altitudes), coche(id_alleger), points);
}

bool TForm1::demander(std::string_view question) {
    return demander_oui_non(fenetre_, en_large(question), titre_application());
}

void TForm1::informer(std::string_view texte, bool echecs) {
    MessageBoxW(fenetre_, en_large(texte).c_str(), titre_application().c_str(),
                static_cast<UINT>(MB_OK | (echecs ? MB_ICONWARNING : MB_ICONINFORMATION)));
}

void TForm1::quitterClick() {
    DestroyWindow(fenetre_);
}

// An address the shell cannot open (no program for it) is said so, with the address.
void TForm1::PelvoraClick() {
    if (demander_shell(en_large(adresse_site))) return;
    montrer_erreur(std::string(texte_lien_impossible) + "\n" + adresse_site);
}

// Under the mouse the link is red, under a pointing hand.
void TForm1::PelvoraEnter() {
    if (couleur_Pelvora_ != RGB(255, 0, 0)) {
        couleur_Pelvora_ = RGB(255, 0, 0);
        InvalidateRect((*controles_)[id_Pelvora], nullptr, TRUE);
    }
    curseur_.poser(LoadCursorW(nullptr, IDC_HAND));
}

void TForm1::PelvoraLeave() {
    if (const COLORREF texte = GetSysColor(COLOR_WINDOWTEXT); couleur_Pelvora_ != texte) {
        couleur_Pelvora_ = texte;
        InvalidateRect((*controles_)[id_Pelvora], nullptr, TRUE);
    }
    curseur_.poser(nullptr);
}

// The help page (chercher_aide.h); a page the shell cannot open (none found, no
// program for it) is said so, with its path.
void TForm1::aideClick() {
    const std::string page = chercher_aide();
    if (demander_shell(en_large(page))) return;
    montrer_erreur(std::string(texte_aide_impossible) + "\n" + page);
}

}  // namespace trelvix
