#include <QApplication>
#include <QIcon>

#include "etat_selection.h"
#include "reglages_qt.h"
#include "tform1.h"
#include "titre_application.h"
#include "traduction_qt.h"

namespace {

// The sizes a window frame and a task bar show; the larger pictures are the desktop's, installed
// beside the program. Each is decoded only when the window is first shown.
QIcon icone_application() {
    QIcon icone;
    for (int taille : {16, 32, 48})
        icone.addFile(QString(":/icones/trelvix_%1.png").arg(taille), QSize(taille, taille));
    return icone;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Qt's own file dialogs, as the window asks for: no search for the desktop's.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    trelvix::ecarter_reglages_qt();
    trelvix::charger_traduction_qt(application);
    QApplication::setApplicationName(
        trelvix::titre_application(QApplication::applicationFilePath()));
    QApplication::setWindowIcon(icone_application());

    trelvix::etat_selection selection;
    trelvix::TForm1 Form1(selection);
    Form1.show();
    return application.exec();
}
