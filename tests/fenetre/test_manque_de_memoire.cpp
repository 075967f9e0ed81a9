// The Qt window's error box for a handler out of memory.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <new>
#include <optional>

#include "tests/fenetre/boite_vue.h"
#include "tests/fenetre/guetteur_modal.h"
#include "tests/fenetre/texte_qt.h"
#include "window/qt/gestionnaire_protege.h"

namespace trelvix::essais {
namespace {

// A window whose one handler runs out of memory.
class fenetre_sans_memoire : public QWidget {
  public:
    fenetre_sans_memoire() {
        relier_gestionnaire(&bouton, &QPushButton::clicked, this,
                            &fenetre_sans_memoire::manquerClick);
    }
    void manquerClick() { throw std::bad_alloc(); }

    QPushButton bouton{"&Manquer", this};
    QLabel statut{this};
};

// A handler connected as every handler of the window is shows the memory error box (number
// 8), as the Windows window does; the window carries on.
TEST(echec_gestionnaire, manque_de_memoire_dans_la_boite) {
    fenetre_sans_memoire fenetre;
    fenetre.show();
    std::optional<boite_vue> vue;
    fermer_boite_quand_elle_vient(vue, fenetre.statut);
    QTest::mouseClick(&fenetre.bouton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vue.has_value(); }, delai_attente_ms));
    EXPECT_EQ(vue->texte, qt("Erreur E/S 8.\nmémoire insuffisante"));
    EXPECT_EQ(vue->icone, QMessageBox::Critical);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; },
                                delai_attente_ms));
}

}  // namespace
}  // namespace trelvix::essais
