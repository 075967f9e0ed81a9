#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <utility>

#include "tests/fenetre/classe_qt.h"
#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/pilote_dialogue.h"
#include "tests/fenetre/texte_qt.h"
#include "window/commun/controles_fenetre.h"

namespace trelvix::essais {
namespace {

QString texte_de(const QWidget& controle) {
    if (auto* bouton = qobject_cast<const QAbstractButton*>(&controle)) return bouton->text();
    if (auto* champ = qobject_cast<const QLineEdit*>(&controle)) return champ->text();
    if (qobject_cast<const QAbstractSpinBox*>(&controle) != nullptr) return {};  // a number
    return qobject_cast<const QLabel*>(&controle)->text();
}

// How many controls take the focus.
const int nombre_rangs = static_cast<int>(
    std::count_if(std::begin(controles_fenetre), std::end(controles_fenetre),
                  [](const controle_fenetre& c) { return c.rang_tabulation >= 0; }));

// The controls in the order Tab takes the focus through them, from PCX5 round to PCX5.
QStringList ordre_par_tabulation(fenetre_essai& fenetre) {
    fenetre.controle<QWidget>("PCX5").setFocus();
    QStringList ordre;
    for (int appui = 0; appui <= nombre_rangs; ++appui) {
        ordre.append(nom_du_focus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return ordre;
}

TEST(controles, genre_place_taille_texte_et_rang) {
    fenetre_essai fenetre;
    const QStringList ordre = ordre_par_tabulation(fenetre);
    ASSERT_EQ(ordre.size(), nombre_rangs + 1);
    EXPECT_EQ(ordre.first(), ordre.last()) << "Tab goes round";
    for (const controle_fenetre& attendu : controles_fenetre) {
        const QString nom = qt(attendu.nom);
        SCOPED_TRACE(nom.toStdString());
        auto& controle = fenetre.controle<QWidget>(nom);
        EXPECT_TRUE(controle.inherits(classe_qt(attendu.genre)));
        EXPECT_EQ(controle.mapTo(&fenetre.Form1, QPoint(0, 0)),
                  QPoint(attendu.gauche, attendu.haut));
        const int largeur = attendu.largeur != 0
                                ? attendu.largeur
                                : std::max(largeur_etiquette_vide,
                                           largeur_du_texte(static_cast<QLabel&>(controle)));
        EXPECT_EQ(controle.size(), QSize(largeur, attendu.hauteur));
        EXPECT_EQ(texte_de(controle), qt(attendu.texte));
        EXPECT_EQ(ordre.indexOf(nom), attendu.rang_tabulation);
        if (attendu.rang_tabulation < 0) {
            EXPECT_EQ(controle.focusPolicy(), Qt::NoFocus);
        }
        if (attendu.touche_acces() != '\0') {
            EXPECT_EQ(QKeySequence::mnemonic(texte_de(controle)),
                      QKeySequence(Qt::ALT | Qt::Key(lettre_majuscule(attendu.touche_acces()))));
        }
    }
}

TEST(controles, ouverte_a_sa_place_le_focus_sur_PCX5) {
    fenetre_essai fenetre;
    EXPECT_EQ(fenetre.Form1.objectName(), "Form1");
    EXPECT_EQ(fenetre.Form1.windowTitle(), " PCX5 -> IGN Rando");
    EXPECT_EQ(fenetre.Form1.frameGeometry().topLeft(), QPoint(208, 140));
    // Today's nine controls' window, with the options' row below them.
    EXPECT_EQ(fenetre.Form1.size(), QSize(769, 154));
    EXPECT_EQ(hauteur_controles(), 149);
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
        // Kept across both openings and reset for each button: the first opening stores the
        // dialog, the second must show the same one.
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
    // Four openings in all have made two dialogs, one for each button.
    EXPECT_EQ(fenetre.Form1.findChildren<QFileDialog*>().size(), 2);
}

TEST(controles, Pelvora_a_la_police_de_la_fenetre) {
    fenetre_essai fenetre;
    auto& Pelvora = fenetre.controle<QLabel>("Pelvora");
    // This attribute tells that the label has a font set on itself, not just one inherited from
    // the window.
    EXPECT_TRUE(Pelvora.testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(Pelvora.font(), fenetre.Form1.font());
    // Qt gives -1 here for a font sized in points, so this also shows that the size is set in
    // pixels.
    EXPECT_EQ(fenetre.Form1.font().pixelSize(), 11);
    EXPECT_EQ(fenetre.Form1.font().weight(), QFont::Normal);
    EXPECT_EQ(fenetre.Form1.font().style(), QFont::StyleNormal);
}

TEST(controles, chaque_texte_tient_dans_son_controle) {
    fenetre_essai fenetre;
    // Gives `termine` a status to measure; the label is empty when the window opens.
    QTest::mouseClick(&fenetre.controle<QPushButton>("Exporter"), Qt::LeftButton);
    for (QPushButton* bouton : fenetre.Form1.findChildren<QPushButton*>()) {
        // `findChildren` also goes down into child windows such as dialogs, whose buttons are not
        // laid out here.
        if (bouton->window() != &fenetre.Form1) continue;
        SCOPED_TRACE(bouton->objectName().toStdString() + " en " +
                     QFontInfo(bouton->font()).family().toStdString());
        QStyleOptionButton option;
        option.initFrom(bouton);
        option.text = bouton->text();
        const QRect interieur =
            bouton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, bouton);
        // With this flag the "&" of an access key is not counted in the width, as it is not drawn.
        const QSize texte = bouton->fontMetrics().size(Qt::TextShowMnemonic, bouton->text());
        EXPECT_LE(texte.width(), interieur.width());
        EXPECT_LE(texte.height(), interieur.height());
    }
    for (const char* nom : {"choix_IGN", "choix_PCX5"}) {
        SCOPED_TRACE(nom);
        auto& champ = fenetre.controle<QLineEdit>(nom);
        const int cadre = champ.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &champ);
        // The frame takes room above and below: with a frame of 2, a field 21 high leaves 17 for a
        // line of text.
        EXPECT_LE(champ.fontMetrics().height() + 2 * cadre, champ.height());
    }
    for (const char* nom : {"termine", "Pelvora"}) {
        SCOPED_TRACE(nom);
        auto& etiquette = fenetre.controle<QLabel>(nom);
        ASSERT_FALSE(etiquette.text().isEmpty());
        EXPECT_LE(etiquette.fontMetrics().height(), etiquette.height());
        // `right()` is the last column used, not the one after it, hence the strict comparison: in
        // a label 3 wide, the columns are 0 to 2.
        EXPECT_LT(etiquette.fontMetrics().boundingRect(etiquette.text()).right(),
                  etiquette.width());
        EXPECT_FALSE(etiquette.wordWrap());
    }
}

}  // namespace
}  // namespace trelvix::essais
