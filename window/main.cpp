#include <QApplication>

#include "etat_selection.h"
#include "icone_application.h"
#include "reglages_qt.h"
#include "tform1.h"
#include "titre_application.h"
#include "traduction_qt.h"

int main(int argc, char* argv[]) {
    // Qt's own file dialogs, as the window asks for: no search for the desktop's.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    trelvix::ecarter_reglages_qt();
    trelvix::charger_traduction_qt(application);
    QApplication::setApplicationName(
        trelvix::titre_application(QApplication::applicationFilePath()));

    trelvix::etat_selection selection;
    trelvix::TForm1 Form1(selection);
    Form1.show();
    trelvix::poser_icone_apres_premier_dessin(Form1);
    return application.exec();
}
