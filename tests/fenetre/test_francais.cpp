#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <memory>

#include "fenetre_essai.h"
#include "pilote_dialogue.h"

namespace trelvix::essais {
namespace {

// A text as a person reads it: no access-key "&", no shortcut after a tab.
QString lu(QString texte) {
    texte = texte.section('\t', 0, 0);
    texte.remove('&');
    return texte;
}

// Every text a file dialog shows in its labels, buttons and list header.
QStringList textes_du_dialogue(QFileDialog& dialogue) {
    QStringList textes;
    for (const QLabel* etiquette : dialogue.findChildren<QLabel*>())
        if (!etiquette->text().isEmpty()) textes.append(lu(etiquette->text()));
    for (const QAbstractButton* bouton : dialogue.findChildren<QAbstractButton*>())
        if (!bouton->text().isEmpty()) textes.append(lu(bouton->text()));
    if (const auto* liste = dialogue.findChild<QTreeView*>("treeView")) {
        const QAbstractItemModel& modele = *liste->model();
        for (int colonne = 0; colonne < modele.columnCount(); ++colonne)
            textes.append(modele.headerData(colonne, Qt::Horizontal).toString());
    }
    return textes;
}

// The texts of the menu an edit field opens on a right click.
QStringList textes_du_menu(QLineEdit& champ) {
    const std::unique_ptr<QMenu> menu(champ.createStandardContextMenu());
    QStringList textes;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) textes.append(lu(action->text()));
    return textes;
}

const QStringList menu_francais = {"Annuler", "Rétablir",  "Couper",           "Copier",
                                   "Coller",  "Supprimer", "Tout sélectionner"};

TEST(francais, dialogues_de_fichiers_en_francais) {
    const struct {
        const char* bouton;
        QStringList francais;
    } cas[] = {
        {"PCX5",
         {"Voir dans :", "Nom de fichier :", "Fichiers de type :", "Ouvrir", "Annuler", "Nom",
          "Taille", "Dernière modification"}},
        {"IGN_Rando",
         {"Voir dans :", "Nom de fichier :", "Fichiers de type :", "Enregistrer", "Annuler", "Nom",
          "Taille", "Dernière modification"}},
    };
    const QStringList anglais = {"Look in:", "File name:", "Files of type:", "Open",         "Save",
                                 "Cancel",   "Name",       "Size",           "Date Modified"};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bouton);
        fenetre_essai fenetre;
        QStringList textes;
        QStringList menu_du_nom;
        quand_dialogue_ouvert([&](QFileDialog& d) {
            textes = textes_du_dialogue(d);
            if (auto* nom = d.findChild<QLineEdit*>("fileNameEdit"))
                menu_du_nom = textes_du_menu(*nom);
            annuler_par_echap(d);
        });
        QTest::mouseClick(&fenetre.controle<QPushButton>(c.bouton), Qt::LeftButton);

        for (const QString& texte : c.francais)
            EXPECT_TRUE(textes.contains(texte))
                << texte.toStdString() << " absent de " << textes.join(" | ").toStdString();
        for (const QString& texte : anglais)
            EXPECT_FALSE(textes.contains(texte)) << texte.toStdString() << " en anglais";
        EXPECT_EQ(menu_du_nom, menu_francais);
    }
}

TEST(francais, le_menu_des_champs_est_en_francais) {
    fenetre_essai fenetre;
    for (const char* nom : {"choix_PCX5", "choix_IGN"}) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(textes_du_menu(fenetre.controle<QLineEdit>(nom)), menu_francais);
    }
}

}  // namespace
}  // namespace trelvix::essais
