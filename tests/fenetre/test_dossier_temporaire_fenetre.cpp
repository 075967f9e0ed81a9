// A routes file whose points spill to the system's temporary folder ($TMPDIR), that folder
// missing: the error box names the folder, not the track, and nothing is written.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <optional>

#include "conversion/lecture/routes_en_attente.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/routes_longues.h"
#include "tests/fenetre/boite_vue.h"
#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/guetteur_modal.h"
#include "tests/fenetre/texte_qt.h"

namespace trelvix::essais {
namespace {

// $TMPDIR set for as long as the object lives, then as it was.
class tmpdir_pose {
  public:
    explicit tmpdir_pose(const std::string& dossier) {
        if (const char* avant = std::getenv("TMPDIR")) avant_ = avant;
        ::setenv("TMPDIR", dossier.c_str(), 1);
    }
    ~tmpdir_pose() {
        if (avant_)
            ::setenv("TMPDIR", avant_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    tmpdir_pose(const tmpdir_pose&) = delete;
    tmpdir_pose& operator=(const tmpdir_pose&) = delete;

  private:
    std::optional<std::string> avant_;
};

TEST(dossier_temporaire_fenetre, absent_nomme_dans_la_boite) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "routes.txt",
                   routes_longues(routes_en_attente::gardees_en_memoire + 100));
    tmpdir_pose tmpdir(dossier / "absent");
    fenetre_essai fenetre;
    auto& termine = fenetre.controle<QLabel>("termine");
    fenetre.selection = {dossier / "routes.txt", true, dossier / "itineraire.rdn", true};
    std::optional<boite_vue> vue;
    fermer_boite_quand_elle_vient(vue, termine);

    QTest::mouseClick(&fenetre.controle<QPushButton>("Exporter"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vue.has_value(); }, delai_attente_ms));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; },
                                delai_attente_ms));

    EXPECT_EQ(vue->texte, qt("Nom de fichier incorrect.\ndossier temporaire " +
                             (dossier / "absent") + " : dossier introuvable"));
    EXPECT_EQ(vue->icone, QMessageBox::Critical);
    EXPECT_FALSE(existe(dossier / "itineraire.rdn"));
    EXPECT_EQ(dossier.noms(), std::set<std::string>{"routes.txt"});
}

}  // namespace
}  // namespace trelvix::essais
