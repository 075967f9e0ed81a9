#include "tests/fenetre/fenetre_essai.h"

#include "tests/fenetre/guetteur_modal.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <algorithm>

namespace trelvix::essais {

fenetre_essai::fenetre_essai() {
    Form1.show();
    if (!QTest::qWaitForWindowActive(&Form1, delai_attente_ms))
        throw std::runtime_error("fenêtre inactive");
}

QString nom_du_focus() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return {};
    if (auto* compteur = qobject_cast<QAbstractSpinBox*>(focus->parentWidget()))
        return compteur->objectName();
    return focus->objectName();
}

int retirer_curseurs() {
    int profondeur = 0;
    for (; QGuiApplication::overrideCursor() != nullptr && profondeur < 10; ++profondeur)
        QGuiApplication::restoreOverrideCursor();
    return profondeur;
}

int largeur_du_texte(const QLabel& etiquette) {
    const QFontMetrics mesures = etiquette.fontMetrics();
    // `right()` is the last pixel's coordinate, hence the 1: ink ending at 41 is 42 wide and beats
    // an advance of 40.
    return std::max(mesures.horizontalAdvance(etiquette.text()),
                    mesures.boundingRect(etiquette.text()).right() + 1);
}

}  // namespace trelvix::essais
