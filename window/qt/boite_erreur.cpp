#include "window/qt/boite_erreur.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "conversion/erreurs/erreur_es.h"
#include "window/commun/texte_boite_erreur.h"
#include "window/qt/titre_application.h"

namespace trelvix {

void montrer_boite_erreur(QWidget* fenetre, const std::string& texte) {
    QMessageBox boite(QMessageBox::Critical, titre_application(QApplication::applicationFilePath()),
                      QString::fromStdString(texte), QMessageBox::Ok, fenetre);
    boite.setObjectName("boite_erreur");
    boite.setWindowModality(Qt::ApplicationModal);
    const QPointer<QWidget> active = QApplication::activeWindow();
    boite.exec();
    // The window that was active before the box is active again, with its focus as it was.
    if (active != nullptr) active->activateWindow();
}

void montrer_boite_erreur(QWidget* fenetre, const erreur_es& erreur) {
    montrer_boite_erreur(fenetre, texte_boite_erreur(erreur));
}

}  // namespace trelvix
