#include "dialogue_fichier_windows.h"

#include <commdlg.h>

#include <vector>

#include "fichiers/chemin_large.h"
#include "places_ecran.h"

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

// The dialog's hook: the child dialog that the explorer-style dialog gives it, whose parent
// is the dialog itself. It only places the dialog.
UINT_PTR CALLBACK crochet_dialogue(HWND crochet, UINT message, WPARAM, LPARAM parametre) {
    if (message == WM_INITDIALOG) {
        const auto* reglages = reinterpret_cast<const OPENFILENAMEW*>(parametre);
        SetWindowLongPtrW(crochet, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(reglages->hwndOwner));
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const auto* avis = reinterpret_cast<const OFNOTIFYW*>(parametre);
        if (avis->hdr.code == CDN_INITDONE)
            placer_sur_moniteur(GetParent(crochet),
                                reinterpret_cast<HWND>(GetWindowLongPtrW(crochet, GWLP_USERDATA)));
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

void dialogue_fichier::executer(HWND proprietaire, const std::string& dossier,
                                std::string_view titre) {
    std::vector<wchar_t> chemin(place_chemin, L'\0');
    const std::wstring garde = en_large(nom_fichier_);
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
    if (!accepte) return;  // cancelled, or failed
    nom_fichier_ = en_utf8(chemin.data());
    type_garde_ = reglages.nFilterIndex;
}

}  // namespace trelvix
