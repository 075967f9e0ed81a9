/*
 * Builds a critical message box for an error number and runs it in a nested event loop that holds
 * the caller until it closes.
 */
#include "boite_erreur.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "messages.h"
#include "titre_application.h"

namespace trelvix {

void montrer_boite_erreur(QWidget* fenetre, int numero) {
    QMessageBox boite(QMessageBox::Critical,
                      titre_application(QCoreApplication::applicationFilePath()),
                      QString::fromStdString(message_erreur(numero)), QMessageBox::Ok, fenetre);
    boite.setObjectName("boite_erreur");
    // Set before exec(), as changing the modality of a visible window has no effect.
    boite.setWindowModality(Qt::ApplicationModal);
    boite.exec();
}

}  // namespace trelvix
