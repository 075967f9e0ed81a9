#include "window/win32/dialogue_fichier.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <vector>

#include "conversion/fichiers/dossier_et_nom.h"
#include "conversion/fichiers/windows/chemin_large.h"
#include "window/commun/places_ecran.h"

namespace trelvix {

namespace {

// Room for a returned path, its terminating null included: the longest path Windows' wide
// functions take, so that long paths come back whole where the system allows them.
constexpr DWORD place_chemin = 32768;

// Moves the dialog, once set up and before the user works in it, onto the monitor that shows
// the owning window, without changing its size.
void placer_sur_moniteur(HWND dialogue, HWND proprietaire) {
    MONITORINFO moniteur{};
    moniteur.cbSize = sizeof moniteur;
    if (!GetMonitorInfoW(MonitorFromWindow(proprietaire, MONITOR_DEFAULTTONEAREST), &moniteur))
        return;
    RECT cadre;
    if (!GetWindowRect(dialogue, &cadre)) return;
    const RECT& ecran = moniteur.rcMonitor;
    const point_ecran place =
        place_dialogue({ecran.left, ecran.top, ecran.right - ecran.left, ecran.bottom - ecran.top},
                       cadre.right - cadre.left, cadre.bottom - cadre.top);
    SetWindowPos(dialogue, nullptr, place.x, place.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The text of the box where the dialog takes the name: a combo box in the explorer style,
// an edit field in others.
std::wstring nom_tape(HWND dialogue) {
    HWND champ = GetDlgItem(dialogue, cmb13);
    if (champ == nullptr) champ = GetDlgItem(dialogue, edt1);
    if (champ == nullptr) return {};
    std::wstring texte(static_cast<std::size_t>(GetWindowTextLengthW(champ)) + 1, L'\0');
    texte.resize(static_cast<std::size_t>(
        GetWindowTextW(champ, texte.data(), static_cast<int>(texte.size()))));
    return texte;
}

// The full path a name typed in the dialog stands for: as it is when it is full ("C:\...",
// "\\server\..."), else in the folder the dialog shows.
std::wstring chemin_du_nom(HWND dialogue, const std::wstring& nom) {
    if ((nom.size() > 2 && nom[1] == L':') || nom.starts_with(L"\\\\")) return nom;
    std::vector<wchar_t> dossier(place_chemin, L'\0');
    SendMessageW(dialogue, CDM_GETFOLDERPATH, place_chemin,
                 reinterpret_cast<LPARAM>(dossier.data()));
    std::wstring chemin(dossier.data());
    if (!chemin.empty() && chemin.back() != L'\\') chemin += L'\\';
    return chemin + nom;
}

// The dialog itself, subclassed: a name that makes a path of MAX_PATH characters or more is
// taken here, as accepted, without the dialog's own handling, which keeps paths in buffers of
// MAX_PATH characters in some versions of the system (Wine's, where a longer one ends the
// program).
LRESULT CALLBACK dialogue_sous_classe(HWND dialogue, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                      DWORD_PTR donnees) {
    if (message == WM_COMMAND && LOWORD(w) == IDOK) {
        auto* reglages = reinterpret_cast<OPENFILENAMEW*>(donnees);
        const std::wstring nom = nom_tape(dialogue);
        if (!nom.empty() && nom.find(L'"') == std::wstring::npos) {
            const std::wstring chemin = chemin_du_nom(dialogue, nom);
            if (chemin.size() >= MAX_PATH && chemin.size() < reglages->nMaxFile) {
                chemin.copy(reglages->lpstrFile, chemin.size());
                reglages->lpstrFile[chemin.size()] = L'\0';
                const LRESULT type = SendDlgItemMessageW(dialogue, cmb1, CB_GETCURSEL, 0, 0);
                if (type >= 0) reglages->nFilterIndex = static_cast<DWORD>(type) + 1;
                EndDialog(dialogue, TRUE);
                return 0;
            }
        }
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(dialogue, dialogue_sous_classe, 1);
    return DefSubclassProc(dialogue, message, w, l);
}

// The dialog's hook: the child dialog that the explorer-style dialog gives it, whose parent
// is the dialog itself. It places the dialog, and subclasses it for long names.
UINT_PTR CALLBACK crochet_dialogue(HWND crochet, UINT message, WPARAM, LPARAM parametre) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(crochet, GWLP_USERDATA, parametre);
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const auto* avis = reinterpret_cast<const OFNOTIFYW*>(parametre);
        if (avis->hdr.code == CDN_INITDONE) {
            auto* reglages =
                reinterpret_cast<OPENFILENAMEW*>(GetWindowLongPtrW(crochet, GWLP_USERDATA));
            placer_sur_moniteur(GetParent(crochet), reglages->hwndOwner);
            SetWindowSubclass(GetParent(crochet), dialogue_sous_classe, 1,
                              reinterpret_cast<DWORD_PTR>(reglages));
        }
    }
    return 0;
}

}  // namespace

std::wstring filtre_windows(std::string_view filtre) {
    std::wstring resultat = en_large(filtre);
    for (wchar_t& caractere : resultat)
        if (caractere == L'|') caractere = L'\0';
    resultat.push_back(L'\0');
    resultat.push_back(L'\0');
    return resultat;
}

dialogue_fichier::dialogue_fichier(sorte_dialogue sorte, std::string_view filtre)
    : sorte_(sorte), filtre_(filtre_windows(filtre)) {}

bool dialogue_fichier::executer(HWND proprietaire, const std::string& dossier,
                                std::string_view titre) {
    std::vector<wchar_t> chemin(place_chemin, L'\0');
    std::wstring garde = en_large(nom_fichier_);
    // A kept path the dialog cannot take whole: its name alone, in the usual folder.
    if (garde.size() >= MAX_PATH)
        garde = garde.substr(debut_du_nom(garde, std::wstring_view(L"\\/")));
    garde.copy(chemin.data(), place_chemin - 1);
    const std::wstring dossier_large = en_large(dossier);
    const std::wstring titre_large = en_large(titre);

    OPENFILENAMEW reglages{};
    reglages.lStructSize = sizeof reglages;
    reglages.hwndOwner = proprietaire;
    reglages.lpstrFilter = filtre_.c_str();
    reglages.nFilterIndex = type_garde_;
    reglages.lpstrFile = chemin.data();
    reglages.nMaxFile = place_chemin;
    reglages.lpstrInitialDir = dossier_large.empty() ? nullptr : dossier_large.c_str();
    reglages.lpstrTitle = titre_large.c_str();
    // The current folder is left as the dialog leaves it: the help page is looked for there.
    reglages.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_ENABLEHOOK;
    reglages.lpfnHook = crochet_dialogue;

    const BOOL accepte = sorte_ == sorte_dialogue::ouvrir ? GetOpenFileNameW(&reglages)
                                                          : GetSaveFileNameW(&reglages);
    if (!accepte) return false;  // cancelled, or failed
    nom_fichier_ = en_utf8(chemin.data());
    type_garde_ = reglages.nFilterIndex;
    return true;
}

}  // namespace trelvix
