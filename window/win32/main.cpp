// Start-up of the window program on Windows: its command line (the help, the version, or a
// track to start with, as on Linux), the window, then its event loop until the program is
// told to end.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/etat_selection.h"
#include "conversion/fichiers/windows/chemin_large.h"
#include "programmes/codes_sortie.h"
#include "window/commun/arguments_fenetre.h"
#include "window/win32/texte_au_lanceur.h"
#include "window/win32/tform1.h"

namespace {

using trelvix::code_echec;
using trelvix::code_reussite;
using trelvix::code_usage;

// The arguments after the program's name, UTF-8, as Windows splits its command line.
std::vector<std::string> arguments_du_programme() {
    int nombre = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &nombre);
    std::vector<std::string> lus;
    if (arguments == nullptr) return lus;
    for (int k = 1; k < nombre; ++k) lus.push_back(trelvix::en_utf8(arguments[k]));
    LocalFree(arguments);
    return lus;
}

int montrer(const std::string& texte, bool erreur, int code) {
    if (!trelvix::montrer_texte_au_lanceur(texte, erreur)) return code_echec;
    return code;
}

// The help, the version, or the usage after a wrong command line; nothing when the window is
// asked for.
std::optional<int> repondre_sans_fenetre(const trelvix::commande_fenetre& commande) {
    switch (commande.quoi) {
        case trelvix::commande_fenetre::mode::aide:
            return montrer(trelvix::texte_aide_fenetre(), false, code_reussite);
        case trelvix::commande_fenetre::mode::version:
            return montrer(trelvix::texte_version_fenetre(), false, code_reussite);
        case trelvix::commande_fenetre::mode::invalide:
            return montrer("trelvix : " + commande.probleme + "\n" + trelvix::texte_usage_fenetre(),
                           true, code_usage);
        case trelvix::commande_fenetre::mode::fenetre:
            break;
    }
    return std::nullopt;
}

// The window, with the track of `traces` (names, maybe relative) chosen when there is one,
// shown as the program was asked to show its first window (maximised, minimised, or at its
// place), then the question for several; then its event loop until the program is told to end.
int executer_fenetre(HINSTANCE instance, const std::vector<std::string>& traces,
                     int montrer_fenetre) {
    INITCOMMONCONTROLSEX controles{};
    controles.dwSize = sizeof controles;
    controles.dwICC = ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS;
    InitCommonControlsEx(&controles);

    trelvix::etat_selection selection;
    trelvix::TForm1 Form1(selection, instance);
    std::vector<std::string> completes;
    for (const std::string& trace : traces) completes.push_back(trelvix::chemin_complet(trace));
    if (completes.size() == 1) Form1.choisir_trace(completes.front());
    ShowWindow(Form1.fenetre(), montrer_fenetre);
    UpdateWindow(Form1.fenetre());
    if (completes.size() > 1) Form1.prendre_traces(completes);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (Form1.traiter_clavier(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

// A track on the command line (or dropped on the program's icon) is chosen at once.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int montrer_fenetre) {
    const std::vector<std::string> arguments = arguments_du_programme();
    const std::vector<std::string_view> vues(arguments.begin(), arguments.end());
    const trelvix::commande_fenetre commande = trelvix::analyser_arguments_fenetre(vues);
    if (const std::optional<int> code = repondre_sans_fenetre(commande)) return *code;
    return executer_fenetre(instance, commande.traces, montrer_fenetre);
}
