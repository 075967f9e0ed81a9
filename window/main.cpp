#include <QApplication>
#include <QIcon>

#include "etat_selection.h"
#include "tform1.h"
#include "titre_application.h"

namespace {

QIcon icone_application() {
    QIcon icone;
    for (int taille : {16, 32, 48, 64, 128, 256})
        icone.addFile(QString(":/icones/trelvix_%1.png").arg(taille));
    return icone;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(
        trelvix::titre_application(QApplication::applicationFilePath()));
    QApplication::setWindowIcon(icone_application());

    trelvix::etat_selection selection;
    trelvix::TForm1 Form1(selection);
    Form1.show();
    return application.exec();
}
