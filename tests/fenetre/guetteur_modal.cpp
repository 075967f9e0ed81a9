#include "tests/fenetre/guetteur_modal.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>

namespace trelvix::essais {

guetteur_modal::guetteur_modal(dialogue_attendu attendu, std::function<void(QDialog&)> geste,
                               bool une_fois)
    : QObject(qApp), attendu_(std::move(attendu)), geste_(std::move(geste)), une_fois_(une_fois) {
    qApp->installEventFilter(this);
}

bool guetteur_modal::eventFilter(QObject* objet, QEvent* evenement) {
    // Spontaneous shows come from the window system, not from the program opening a dialog.
    if (evenement->type() == QEvent::Show && !evenement->spontaneous() &&
        objet->metaObject()->inherits(attendu_.sorte)) {
        // Disarmed at the first match, so a second dialog opening during service is ignored.
        if (une_fois_) qApp->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this, [this, d = QPointer<QDialog>(static_cast<QDialog*>(objet))] { servir(d); },
            Qt::QueuedConnection);
    }
    return false;
}

void guetteur_modal::servir(const QPointer<QDialog>& dialogue) {
    // A dialog destroyed meanwhile ends the wait at once, with neither gesture nor failure.
    const auto pret_ou_parti = [&] { return dialogue == nullptr || attendu_.pret(*dialogue); };
    if (!QTest::qWaitFor(pret_ou_parti, delai_attente_ms)) {
        ADD_FAILURE() << "le dialogue n'est pas prêt : " << attendu_.etat(*dialogue);
        dialogue->reject();
    } else if (dialogue != nullptr) {
        geste_(*dialogue);
        // The gesture may have destroyed the dialog, so the guarded pointer is tested again.
        if (dialogue != nullptr && dialogue->isVisible()) {
            ADD_FAILURE() << "le dialogue reste ouvert après le geste : "
                          << attendu_.etat(*dialogue);
            dialogue->reject();
        }
    }
    if (une_fois_) deleteLater();
}

bool modal_actif(QDialog& dialogue) {
    return dialogue.isVisible() && QApplication::activeModalWidget() == &dialogue &&
           dialogue.isActiveWindow();
}

const dialogue_attendu boite_attendue{
    &QMessageBox::staticMetaObject,
    modal_actif,
    [](QDialog& d) {
        return "« " + static_cast<QMessageBox&>(d).text().toStdString() + " », actif " +
               std::to_string(d.isActiveWindow());
    },
};

}  // namespace trelvix::essais
