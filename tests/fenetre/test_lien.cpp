#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "config_trelvix.h"
#include "tests/fenetre/fenetre_essai.h"

namespace trelvix::essais {
namespace {

const QString rouge = QColor(255, 0, 0).name();

// The system's colour for text in windows, the link's colour at rest.
QColor couleur_texte_fenetre() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

// The colour an enabled control draws its text in, as "#rrggbb".
QString couleur(const QWidget& controle) {
    return controle.palette().color(QPalette::Active, controle.foregroundRole()).name();
}

// Counts the times a control's colours change.
class compteur_couleurs : public QObject {
  public:
    explicit compteur_couleurs(QWidget& controle) { controle.installEventFilter(this); }
    int changements = 0;

  protected:
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() == QEvent::PaletteChange) ++changements;
        return false;
    }
};

// The shape of the application-wide cursor, or "none".
std::string curseur_application() {
    const QCursor* curseur = QGuiApplication::overrideCursor();
    if (curseur == nullptr) return "aucun";
    return curseur->shape() == Qt::PointingHandCursor ? "main" : "autre";
}

// The pixels of the label drawn in a red tone, as a person sees it on the screen.
int pixels_rouges(QLabel& etiquette) {
    const QImage image = etiquette.grab().toImage();
    int rouges = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > pixel.green() + 100 && pixel.red() > pixel.blue() + 100) ++rouges;
        }
    return rouges;
}

// The window with the mouse away from the link; the application-wide cursor is taken off at
// the end whatever the test left.
class lien : public testing::Test {
  protected:
    lien() { QTest::mouseMove(&fenetre.Form1, QPoint(400, 40)); }
    ~lien() override { retirer_curseurs(); }

    QLabel& Pelvora() { return fenetre.controle<QLabel>("Pelvora"); }

    fenetre_essai fenetre;
};

struct survol {
    const char* nom;
    const char* evenements;  // E: the mouse comes over the label, Q: it leaves
    bool rouge;
    int profondeur_curseur;
    int changements_couleur;
};

const survol survols[] = {
    {"au repos", "", false, 0, 0},
    {"entrée", "E", true, 1, 1},
    {"entrée puis sortie", "EQ", false, 0, 2},
    {"sortie sans entrée", "Q", false, 0, 0},
    {"deux entrées", "EE", true, 1, 1},
    {"deux entrées puis sortie", "EEQ", false, 0, 2},
    {"sortie deux fois", "EQQ", false, 0, 2},
    {"retour", "EQE", true, 1, 3},
};

TEST_F(lien, couleur_et_curseur_suivent_la_souris) {
    const QPalette couleurs_fenetre = fenetre.Form1.palette();
    const QString couleur_termine = couleur(fenetre.controle<QLabel>("termine"));
    ASSERT_EQ(couleur(Pelvora()), couleur_texte_fenetre().name()) << "au départ";
    for (const survol& cas : survols) {
        SCOPED_TRACE(cas.nom);
        compteur_couleurs compteur(Pelvora());
        for (const char* e = cas.evenements; *e != '\0'; ++e) {
            if (*e == 'E') {
                QEnterEvent entree(QPointF(2, 2), QPointF(2, 2),
                                   Pelvora().mapToGlobal(QPointF(2, 2)));
                QApplication::sendEvent(&Pelvora(), &entree);
            } else {
                QEvent sortie(QEvent::Leave);
                QApplication::sendEvent(&Pelvora(), &sortie);
            }
        }
        EXPECT_EQ(couleur(Pelvora()), cas.rouge ? rouge : couleur_texte_fenetre().name());
        EXPECT_EQ(curseur_application(), cas.profondeur_curseur ? "main" : "aucun");
        EXPECT_EQ(compteur.changements, cas.changements_couleur);
        // Only the label changes, and it keeps its own cursor setting.
        EXPECT_EQ(fenetre.Form1.palette(), couleurs_fenetre);
        EXPECT_EQ(couleur(fenetre.controle<QLabel>("termine")), couleur_termine);
        EXPECT_FALSE(Pelvora().testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(retirer_curseurs(), cas.profondeur_curseur);
        // Back at rest for the next case.
        QEvent sortie(QEvent::Leave);
        QApplication::sendEvent(&Pelvora(), &sortie);
    }
    EXPECT_TRUE(fenetre.bureau.demandes.isEmpty());
}

TEST_F(lien, rouge_sous_une_main_quand_survole) {
    ASSERT_EQ(pixels_rouges(Pelvora()), 0);

    QTest::mouseMove(&Pelvora(), QPoint(3, 6));
    EXPECT_EQ(curseur_application(), "main");
    EXPECT_EQ(couleur(Pelvora()), rouge);
    EXPECT_GT(pixels_rouges(Pelvora()), 10);

    QTest::mouseMove(&fenetre.Form1, QPoint(400, 110));
    EXPECT_EQ(curseur_application(), "aucun");
    EXPECT_EQ(couleur(Pelvora()), couleur_texte_fenetre().name());
    EXPECT_EQ(pixels_rouges(Pelvora()), 0);
}

TEST_F(lien, un_clic_demande_le_site_du_fabricant) {
    QTest::mouseClick(&Pelvora(), Qt::LeftButton);
    EXPECT_EQ(fenetre.bureau.demandes, QList<QUrl>{QUrl(QString::fromUtf8(adresse_site))});
}

}  // namespace
}  // namespace trelvix::essais
