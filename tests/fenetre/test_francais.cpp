#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMimeDatabase>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "tests/commun/dossier_temporaire.h"
#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/pilote_dialogue.h"
#include "tests/fenetre/texte_qt.h"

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

// What a person reads in a file dialog showing a folder: the texts around the list (title,
// labels, buttons and their tips, the boxes' lists, the side bar's places) and the list itself
// (its header, then each row's cells), apart.
struct textes_vus {
    QStringList autour;
    QStringList entetes;
    QList<QStringList> lignes;
    QList<int> largeurs_entetes;  // the columns' widths
    QList<int> largeurs_colonnes;
    QTreeView* liste = nullptr;
};

textes_vus textes_visibles(QFileDialog& dialogue) {
    textes_vus vus;
    vus.autour.append(dialogue.windowTitle());
    const auto ajouter = [&vus](const QString& texte) {
        if (!texte.isEmpty()) vus.autour.append(lu(texte));
    };
    for (const QLabel* etiquette : dialogue.findChildren<QLabel*>())
        if (etiquette->isVisible()) ajouter(etiquette->text());
    for (const QAbstractButton* bouton : dialogue.findChildren<QAbstractButton*>()) {
        if (!bouton->isVisible()) continue;
        ajouter(bouton->text());
        ajouter(bouton->toolTip());
    }
    for (const QComboBox* boite : dialogue.findChildren<QComboBox*>()) {
        if (!boite->isVisible()) continue;
        for (int i = 0; i < boite->count(); ++i) ajouter(boite->itemText(i));
    }
    if (const auto* lieux = dialogue.findChild<QListView*>("sidebar"); lieux && lieux->isVisible())
        for (int ligne = 0; ligne < lieux->model()->rowCount(); ++ligne)
            ajouter(lieux->model()->index(ligne, 0).data().toString());
    vus.liste = dialogue.findChild<QTreeView*>("treeView");
    if (vus.liste == nullptr || !vus.liste->isVisible()) return vus;
    const QAbstractItemModel& modele = *vus.liste->model();
    const QModelIndex racine = vus.liste->rootIndex();
    for (int colonne = 0; colonne < modele.columnCount(racine); ++colonne)
        vus.entetes.append(modele.headerData(colonne, Qt::Horizontal).toString());
    for (int ligne = 0; ligne < modele.rowCount(racine); ++ligne) {
        QStringList cellules;
        for (int colonne = 0; colonne < modele.columnCount(racine); ++colonne)
            cellules.append(modele.index(ligne, colonne, racine).data().toString());
        vus.lignes.append(cellules);
    }
    return vus;
}

// The description of a file's type in `langue`, as the desktop's type database gives it.
QString description_type(const QString& chemin, QLocale::Language langue) {
    const QLocale avant;
    QLocale::setDefault(QLocale(langue));
    const QString description = QMimeDatabase().mimeTypeForFile(chemin).comment();
    QLocale::setDefault(avant);
    return description;
}

// The width a text takes in a control of that font, with room for the header's margins.
int largeur_texte(const QWidget& controle, const QString& texte) {
    const int marge = controle.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &controle);
    return controle.fontMetrics().horizontalAdvance(texte) + 2 * marge;
}

// Everything both dialogs show is French, for a person whose desktop speaks English: the
// program's titles and file types, Qt's own texts, the types of the files (a folder, a plain
// text, an empty file ...), their sizes and dates; and the columns are wide enough for their
// French headers and texts.
TEST(francais, tous_les_textes_des_dialogues) {
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier / "randonnées");
    ecrire_fichier(dossier / "trace.txt", "T  N45.1234567 E006.1234567\n");
    ecrire_fichier(dossier / "itineraire.rdn", "");
    const QStringList autour_commun = {
        "Voir dans :",  "Nom de fichier :", "Fichiers de type :",       "Précédent",
        "Suivant",      "Dossier parent",   "Créer un nouveau dossier", "Vue en liste",
        "Vue détaillée"};
    const struct {
        const char* bouton;
        QStringList autour;   // besides autour_commun and the folder's own names
        const char* fichier;  // the file the list shows beside the folder
    } cas[] = {
        {"PCX5",
         {"Choix PCX5", "Ouvrir", "Annuler", "PCX5 txt", "PCX5 trk", "GPX", "IGN Rando"},
         "trace.txt"},
        {"IGN_Rando",
         {"Fichier IGN Rando", "Enregistrer", "Annuler", "Itinéraire IGN Rando (*.rdn)",
          "GPX (*.gpx)"},
         "itineraire.rdn"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bouton);
        fenetre_essai fenetre;
        textes_vus vus;
        quand_dialogue_ouvert(
            [&](QFileDialog& d) { taper_nom_et_entree(d, qt(dossier / c.fichier)); });
        QTest::mouseClick(&fenetre.controle<QPushButton>(c.bouton), Qt::LeftButton);
        quand_dialogue_ouvert([&](QFileDialog& d) {
            vus = textes_visibles(d);
            annuler_par_echap(d);
        });
        QTest::mouseClick(&fenetre.controle<QPushButton>(c.bouton), Qt::LeftButton);

        QStringList autour_attendu = autour_commun + c.autour;
        const QString maison = QDir::homePath();
        autour_attendu << QDir::cleanPath(qt(dossier / "")) << "Ordinateur"
                       << QFileInfo(maison).fileName();
        autour_attendu.sort();
        vus.autour.sort();
        EXPECT_EQ(vus.autour.join(" | ").toStdString(), autour_attendu.join(" | ").toStdString());

        EXPECT_EQ(vus.entetes.join(" | ").toStdString(),
                  "Nom | Taille | Type | Dernière modification");
        const QString fichier = qt(dossier / c.fichier);
        const QFileInfo infos_fichier(fichier);
        const QFileInfo infos_dossier(qt(dossier / "randonnées"));
        const QLocale francais(QLocale::French, QLocale::France);
        const QString type_fichier = description_type(fichier, QLocale::French);
        EXPECT_NE(type_fichier, description_type(fichier, QLocale::English));
        QList<QStringList> lignes_attendues = {
            {infos_fichier.fileName(), francais.formattedDataSize(infos_fichier.size()),
             type_fichier, francais.toString(infos_fichier.lastModified(), QLocale::ShortFormat)},
            {"randonnées", "", "Dossier",
             francais.toString(infos_dossier.lastModified(), QLocale::ShortFormat)},
        };
        std::sort(lignes_attendues.begin(), lignes_attendues.end());
        std::sort(vus.lignes.begin(), vus.lignes.end());
        const auto en_texte = [](const QList<QStringList>& lignes) {
            std::string texte;
            for (const QStringList& ligne : lignes) texte += ligne.join(" | ").toStdString() + "\n";
            return texte;
        };
        EXPECT_EQ(en_texte(vus.lignes), en_texte(lignes_attendues));

        // Each header and each text of the columns after the name is shown whole.
        ASSERT_NE(vus.liste, nullptr);
        const QHeaderView& entete = *vus.liste->header();
        for (int colonne = 1; colonne < vus.entetes.size(); ++colonne) {
            SCOPED_TRACE(vus.entetes[colonne].toStdString());
            EXPECT_GE(entete.sectionSize(colonne),
                      largeur_texte(entete, vus.entetes[colonne]) +
                          entete.style()->pixelMetric(QStyle::PM_HeaderMarkSize));
            for (const QStringList& ligne : vus.lignes)
                EXPECT_GE(entete.sectionSize(colonne), largeur_texte(*vus.liste, ligne[colonne]))
                    << ligne[colonne].toStdString();
        }
    }
}

// The fields cannot be written in: their menu only copies and selects.
TEST(francais, le_menu_des_champs_est_en_francais) {
    fenetre_essai fenetre;
    for (const char* nom : {"choix_PCX5", "choix_IGN"}) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(textes_du_menu(fenetre.controle<QLineEdit>(nom)),
                  QStringList({"Copier", "Tout sélectionner"}));
    }
}

}  // namespace
}  // namespace trelvix::essais
