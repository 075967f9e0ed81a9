// The Qt window's stored layout (tform1.ui, made with Qt Designer) against the controls' table.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>
#include <optional>

#include "tests/fenetre/classe_qt.h"
#include "tests/fenetre/texte_qt.h"
#include "window/commun/controles_fenetre.h"

namespace trelvix::essais {
namespace {

// A control as the stored layout writes it.
struct controle_ui {
    QString classe;
    QString parent;
    QMap<QString, int> geometrie;  // x, y, width, height
    std::optional<QString> texte;
    bool lecture_seule = false;
};

// What the layout holds: its widgets by name, its tab order.
struct formulaire_ui {
    QMap<QString, controle_ui> controles;
    QStringList tabulation;
};

// Reads the layout's widgets, each with the widget it lies in, its geometry, text and
// read-only flag; and its tab stops.
formulaire_ui lire_formulaire(QXmlStreamReader& xml) {
    formulaire_ui lu;
    QStringList ouverts;  // the widgets the reader is in, innermost last
    QString propriete;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"widget") ouverts.removeLast();
        if (!xml.isStartElement()) continue;
        const auto nom = xml.name();
        if (nom == u"widget") {
            const QString widget = xml.attributes().value("name").toString();
            controle_ui& controle = lu.controles[widget];
            controle.classe = xml.attributes().value("class").toString();
            controle.parent = ouverts.isEmpty() ? QString() : ouverts.last();
            ouverts.append(widget);
        } else if (nom == u"property") {
            propriete = xml.attributes().value("name").toString();
        } else if (nom == u"tabstop") {
            lu.tabulation.append(xml.readElementText());
        } else if (!ouverts.isEmpty()) {
            controle_ui& controle = lu.controles[ouverts.last()];
            if (propriete == u"geometry" && nom != u"rect")
                controle.geometrie[nom.toString()] = xml.readElementText().toInt();
            else if (propriete == u"text" && nom == u"string")
                controle.texte = xml.readElementText();
            else if (propriete == u"readOnly" && nom == u"bool")
                controle.lecture_seule = xml.readElementText() == u"true";
        }
    }
    return lu;
}

class formulaire : public testing::Test {
  protected:
    void SetUp() override {
        QFile fichier(FORMULAIRE_UI);
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << FORMULAIRE_UI;
        QXmlStreamReader xml(&fichier);
        lu = lire_formulaire(xml);
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
    formulaire_ui lu;
};

// Each control of the table is in the inner area as the table says (a label sized to its text
// gets its width when the window is made), and nothing else is.
TEST_F(formulaire, controles_comme_la_table) {
    QStringList dans_contenu;
    for (auto controle = lu.controles.cbegin(); controle != lu.controles.cend(); ++controle)
        if (controle->parent == u"contenu") dans_contenu.append(controle.key());
    EXPECT_EQ(dans_contenu.size(), nombre_controles);
    for (const controle_fenetre& attendu : controles_fenetre) {
        const QString nom = qt(attendu.nom);
        SCOPED_TRACE(nom.toStdString());
        ASSERT_TRUE(dans_contenu.contains(nom));
        const controle_ui& controle = lu.controles[nom];
        EXPECT_EQ(controle.classe, classe_qt(attendu.genre));
        EXPECT_EQ(controle.geometrie.value("x", -1), attendu.gauche);
        EXPECT_EQ(controle.geometrie.value("y", -1), attendu.haut);
        if (attendu.largeur != 0) {
            EXPECT_EQ(controle.geometrie.value("width", -1), attendu.largeur);
        }
        EXPECT_EQ(controle.geometrie.value("height", -1), attendu.hauteur);
        EXPECT_EQ(controle.texte.value_or(QString()), qt(attendu.texte));
        EXPECT_EQ(controle.lecture_seule, attendu.genre == genre_controle::champ);
    }
}

TEST_F(formulaire, ordre_de_tabulation_et_etendue_comme_la_table) {
    QStringList attendu;
    for (int rang = 0;; ++rang) {
        const auto trouve =
            std::find_if(std::begin(controles_fenetre), std::end(controles_fenetre),
                         [rang](const controle_fenetre& c) { return c.rang_tabulation == rang; });
        if (trouve == std::end(controles_fenetre)) break;
        attendu.append(qt(trouve->nom));
    }
    EXPECT_EQ(lu.tabulation, attendu);
    // The inner area is the controls' extent: a smaller window scrolls.
    EXPECT_EQ(lu.controles["contenu"].geometrie.value("width"), largeur_controles());
    EXPECT_EQ(lu.controles["contenu"].geometrie.value("height"), hauteur_controles());
}

}  // namespace
}  // namespace trelvix::essais
