#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/guetteur_modal.h"

namespace trelvix::essais {
namespace {

TEST(fin, quitter_ou_fermer_finit_la_boucle) {
    const struct {
        const char* facon;
        std::function<void(fenetre_essai&)> finir;
    } facons[] = {
        {"clic sur quitter",
         [](fenetre_essai& f) {
             QTest::mouseClick(&f.controle<QPushButton>("quitter"), Qt::LeftButton);
         }},
        {"Alt+Q depuis un champ",
         [](fenetre_essai& f) {
             QTest::keyClick(&f.controle<QWidget>("choix_PCX5"), Qt::Key_Q, Qt::AltModifier);
         }},
        {"Q sur un bouton",
         [](fenetre_essai& f) { QTest::keyClick(&f.controle<QWidget>("PCX5"), Qt::Key_Q); }},
        {"fermeture de la fenêtre", [](fenetre_essai& f) { f.Form1.close(); }},
    };
    for (const auto& [facon, finir] : facons) {
        SCOPED_TRACE(facon);
        fenetre_essai fenetre;
        bool fini_a_temps = true;
        // The loop's exec() blocks, so the action must run from inside it; called directly here,
        // it would come before there is a loop to end.
        QTimer::singleShot(0, [&] { finir(fenetre); });
        QTimer garde;  // ends a loop that would not end, and goes with this case
        garde.setSingleShot(true);
        QObject::connect(&garde, &QTimer::timeout, [&] {
            fini_a_temps = false;
            QApplication::exit(1);
        });
        garde.start(delai_attente_ms);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(fini_a_temps);
    }
}

}  // namespace
}  // namespace trelvix::essais
