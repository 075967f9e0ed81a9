// What a window's handler lets out: the failures both windows catch alike, and the Qt window's
// error box for a handler out of memory.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "boite_vue.h"
#include "echec_gestionnaire.h"
#include "fichiers/numeros_erreur.h"
#include "gestionnaire_protege.h"
#include "guetteur_modal.h"
#include "texte_qt.h"

namespace trelvix::essais {
namespace {

TEST(echec_gestionnaire, erreur_es_et_manque_de_memoire_attrapes) {
    struct cas {
        const char* nom;
        void (*gestionnaire)();
        std::optional<int> numero;  // nothing: the handler ended well
        std::string fichier;
    };
    const cas les_cas[] = {
        {"fini", [] {}, std::nullopt, ""},
        {"erreur_es",
         [] { throw erreur_es(erreur_es(erreur_disque_plein), "C:\\Randos\\itineraire.rdn"); },
         erreur_disque_plein, "C:\\Randos\\itineraire.rdn"},
        {"bad_alloc", [] { throw std::bad_alloc(); }, erreur_memoire, ""},
    };
    for (const cas& c : les_cas) {
        SCOPED_TRACE(c.nom);
        const std::optional<erreur_es> echec = echec_gestionnaire(c.gestionnaire);
        ASSERT_EQ(echec.has_value(), c.numero.has_value());
        if (!echec) continue;
        EXPECT_EQ(echec->numero(), *c.numero);
        EXPECT_EQ(echec->fichier(), c.fichier);
    }
}

// A fault of the program is no failure to show: it goes on.
TEST(echec_gestionnaire, autre_exception_passe) {
    EXPECT_THROW(echec_gestionnaire([] { throw std::logic_error("faute"); }), std::logic_error);
}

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
