#include <QApplication>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/etat_selection.h"
#include "programmes/codes_sortie.h"
#include "window/commun/arguments_fenetre.h"
#include "window/qt/icone_application.h"
#include "window/qt/options_qt.h"
#include "window/qt/reglages_qt.h"
#include "window/qt/tform1.h"
#include "window/qt/titre_application.h"
#include "window/qt/traduction_qt.h"

namespace {

using trelvix::code_echec;
using trelvix::code_reussite;
using trelvix::code_usage;

std::vector<std::string_view> arguments_de(int argc, char* argv[]) {
    return std::vector<std::string_view>(argv + 1, argv + argc);
}

// Writes a text asked for on standard output; a failure to write it is a failure.
int afficher(const std::string& texte) {
    std::cout << texte << std::flush;
    return std::cout ? code_reussite : code_echec;
}

// The tracks of the command line as full paths.
std::vector<std::string> traces_completes(const trelvix::commande_fenetre& commande) {
    std::vector<std::string> traces;
    for (const std::string& trace : commande.traces)
        traces.push_back(trelvix::chemin_complet(trace));
    return traces;
}

// The usage after a wrong command line, on standard error.
int refuser(const trelvix::commande_fenetre& commande) {
    std::cerr << "trelvix : " << commande.probleme << '\n' << trelvix::texte_usage_fenetre();
    return code_usage;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The help, the version and a wrong command line need no display: answered before Qt
    // looks for one, Qt's own options left aside as Qt will take them.
    const std::vector<std::string_view> arguments = arguments_de(argc, argv);
    switch (const trelvix::commande_fenetre avant_qt =
                trelvix::analyser_arguments_fenetre(trelvix::sans_options_qt(arguments));
            avant_qt.quoi) {
        case trelvix::commande_fenetre::mode::aide:
            return afficher(trelvix::texte_aide_fenetre());
        case trelvix::commande_fenetre::mode::version:
            return afficher(trelvix::texte_version_fenetre());
        case trelvix::commande_fenetre::mode::invalide:
            return refuser(avant_qt);
        case trelvix::commande_fenetre::mode::fenetre:
            break;
    }
    // Qt's own file dialogs, as the window asks for: no search for the desktop's.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    // Qt has taken its own options out of argv; what is left is the program's.
    const trelvix::commande_fenetre commande =
        trelvix::analyser_arguments_fenetre(arguments_de(argc, argv));
    if (commande.quoi == trelvix::commande_fenetre::mode::invalide) return refuser(commande);
    trelvix::ecarter_reglages_qt();
    trelvix::charger_traduction_qt(application);
    QApplication::setApplicationName(
        trelvix::titre_application(QApplication::applicationFilePath()));

    trelvix::etat_selection selection;
    trelvix::TForm1 Form1(selection);
    const std::vector<std::string> traces = traces_completes(commande);
    if (traces.size() == 1) Form1.choisir_trace(traces.front());
    Form1.show();
    trelvix::poser_icone_apres_premier_dessin(Form1);
    // Several tracks: asked about once the window is up.
    if (traces.size() > 1) Form1.convertir_au_demarrage(traces);
    return application.exec();
}
