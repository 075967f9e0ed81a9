#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <utility>

#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/pilote_dialogue.h"

namespace trelvix::essais {
namespace {

struct controle_attendu {
    const char* nom;
    const char* genre;
    QPoint place;
    QSize taille;  // a width of 0: the width of the text
    QString texte;
    int rang_tabulation;  // -1: takes no focus
};

const controle_attendu controles[] = {
    {"PCX5", "QPushButton", {8, 8}, {161, 33}, "&Choisir le fichier PCX5", 0},
    {"IGN_Rando", "QPushButton", {8, 48}, {161, 33}, "&Déterminer le fichier IGN Rando", 1},
    {"Exporter", "QPushButton", {8, 88}, {161, 33}, "&Exporter le fichier IGN Rando", 2},
    {"choix_IGN", "QLineEdit", {176, 56}, {585, 21}, "", 3},
    {"choix_PCX5", "QLineEdit", {176, 16}, {585, 21}, "", 4},
    {"quitter", "QPushButton", {552, 88}, {57, 33}, "&Quitter", 5},
    {"aide", "QPushButton", {712, 88}, {49, 33}, "&Aide", 6},
    {"termine", "QLabel", {176, 104}, {3, 13}, "", -1},
    {"Pelvora", "QLabel", {624, 104}, {0, 13}, "Pelvora", -1},
};

QString texte_de(const QWidget& controle) {
    if (auto* bouton = qobject_cast<const QPushButton*>(&controle)) return bouton->text();
    if (auto* champ = qobject_cast<const QLineEdit*>(&controle)) return champ->text();
    return qobject_cast<const QLabel*>(&controle)->text();
}

// The controls in the order Tab takes the focus through them, from PCX5 round to PCX5.
QStringList ordre_par_tabulation(fenetre_essai& fenetre) {
    fenetre.controle<QWidget>("PCX5").setFocus();
    QStringList ordre;
    for (int appui = 0; appui < 8; ++appui) {
        ordre.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return ordre;
}

TEST(controles, genre_place_taille_texte_et_rang) {
    fenetre_essai fenetre;
    const QStringList ordre = ordre_par_tabulation(fenetre);
    ASSERT_EQ(ordre.size(), 8);
    EXPECT_EQ(ordre.first(), ordre.last()) << "Tab goes round";
    for (const controle_attendu& attendu : controles) {
        SCOPED_TRACE(attendu.nom);
        auto& controle = fenetre.controle<QWidget>(attendu.nom);
        EXPECT_TRUE(controle.inherits(attendu.genre));
        EXPECT_EQ(controle.mapTo(&fenetre.Form1, QPoint(0, 0)), attendu.place);
        const QSize taille = attendu.taille.width() == 0
                                 ? QSize(largeur_du_texte(static_cast<QLabel&>(controle)), 13)
                                 : attendu.taille;
        EXPECT_EQ(controle.size(), taille);
        EXPECT_EQ(texte_de(controle), attendu.texte);
        EXPECT_EQ(ordre.indexOf(attendu.nom), attendu.rang_tabulation);
        if (attendu.rang_tabulation < 0) {
            EXPECT_EQ(controle.focusPolicy(), Qt::NoFocus);
        }
    }
}

TEST(controles, ouverte_a_sa_place_le_focus_sur_PCX5) {
    fenetre_essai fenetre;
    EXPECT_EQ(fenetre.Form1.objectName(), "Form1");
    EXPECT_EQ(fenetre.Form1.windowTitle(), " PCX5 -> IGN Rando");
    EXPECT_EQ(fenetre.Form1.frameGeometry().topLeft(), QPoint(208, 140));
    EXPECT_EQ(fenetre.Form1.size(), QSize(769, 126));
    EXPECT_EQ(QApplication::focusWidget(), &fenetre.controle<QWidget>("PCX5"));
    EXPECT_EQ(fenetre.Form1.backgroundRole(), QPalette::Button);
    // The file dialogs are made when their button is first pressed.
    EXPECT_TRUE(fenetre.Form1.findChildren<QFileDialog*>().isEmpty());
}

TEST(controles, dialogue_fait_une_fois_enfant_de_Form1) {
    fenetre_essai fenetre;
    for (const auto& [bouton, nom] :
         {std::pair{"PCX5", "OpenDialog1"}, std::pair{"IGN_Rando", "SaveDialog1"}}) {
        SCOPED_TRACE(nom);
        QFileDialog* vu = nullptr;
        for (int fois = 0; fois < 2; ++fois) {
            quand_dialogue_ouvert([&vu](QFileDialog& d) {
                EXPECT_TRUE(vu == nullptr || vu == &d) << "un second dialogue est fait";
                vu = &d;
                annuler_par_echap(d);
            });
            QTest::mouseClick(&fenetre.controle<QPushButton>(bouton), Qt::LeftButton);
        }
        auto& dialogue = fenetre.controle<QFileDialog>(nom);
        EXPECT_EQ(&dialogue, vu);
        EXPECT_EQ(dialogue.parent(), &fenetre.Form1);
        EXPECT_FALSE(dialogue.isVisible());
    }
    EXPECT_EQ(fenetre.Form1.findChildren<QFileDialog*>().size(), 2);
}

TEST(controles, Pelvora_a_la_police_de_la_fenetre) {
    fenetre_essai fenetre;
    auto& Pelvora = fenetre.controle<QLabel>("Pelvora");
    EXPECT_TRUE(Pelvora.testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(Pelvora.font(), fenetre.Form1.font());
    EXPECT_EQ(fenetre.Form1.font().pixelSize(), 11);
    EXPECT_EQ(fenetre.Form1.font().weight(), QFont::Normal);
    EXPECT_EQ(fenetre.Form1.font().style(), QFont::StyleNormal);
}

TEST(controles, chaque_texte_tient_dans_son_controle) {
    fenetre_essai fenetre;
    QTest::mouseClick(&fenetre.controle<QPushButton>("Exporter"), Qt::LeftButton);
    for (QPushButton* bouton : fenetre.Form1.findChildren<QPushButton*>()) {
        if (bouton->window() != &fenetre.Form1) continue;
        SCOPED_TRACE(bouton->objectName().toStdString() + " en " +
                     QFontInfo(bouton->font()).family().toStdString());
        QStyleOptionButton option;
        option.initFrom(bouton);
        option.text = bouton->text();
        const QRect interieur =
            bouton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, bouton);
        const QSize texte = bouton->fontMetrics().size(Qt::TextShowMnemonic, bouton->text());
        EXPECT_LE(texte.width(), interieur.width());
        EXPECT_LE(texte.height(), interieur.height());
    }
    for (const char* nom : {"choix_IGN", "choix_PCX5"}) {
        SCOPED_TRACE(nom);
        auto& champ = fenetre.controle<QLineEdit>(nom);
        const int cadre = champ.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &champ);
        EXPECT_LE(champ.fontMetrics().height() + 2 * cadre, champ.height());
    }
    for (const char* nom : {"termine", "Pelvora"}) {
        SCOPED_TRACE(nom);
        auto& etiquette = fenetre.controle<QLabel>(nom);
        ASSERT_FALSE(etiquette.text().isEmpty());
        EXPECT_LE(etiquette.fontMetrics().height(), etiquette.height());
        EXPECT_LT(etiquette.fontMetrics().boundingRect(etiquette.text()).right(),
                  etiquette.width());
        EXPECT_FALSE(etiquette.wordWrap());
    }
}

}  // namespace
}  // namespace trelvix::essais
