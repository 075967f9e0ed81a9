#include "fenetre_essai.h"

#include <QTest>
#include <algorithm>

namespace trelvix::essais {

fenetre_essai::fenetre_essai() {
    Form1.show();
    if (!QTest::qWaitForWindowActive(&Form1)) throw std::runtime_error("fenêtre inactive");
}

int largeur_du_texte(const QLabel& etiquette) {
    const QFontMetrics mesures = etiquette.fontMetrics();
    return std::max(mesures.horizontalAdvance(etiquette.text()),
                    mesures.boundingRect(etiquette.text()).right() + 1);
}

void laisser_passer_evenements() {
    // An access letter with Alt presses its button with a short animation (100 ms).
    QTest::qWait(250);
}

}  // namespace trelvix::essais
