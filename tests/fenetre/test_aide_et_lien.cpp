#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

#include "config_trelvix.h"
#include "tests/commun/dossier_courant.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/fenetre/boite_vue.h"
#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/guetteur_modal.h"
#include "window/qt/chercher_aide.h"

namespace trelvix::essais {
namespace {

// What the help button and the link must leave as it was.
struct etat_vu {
    QString termine;
    QString choix_PCX5;
    QString choix_IGN;
    std::string chemin_PCX5;
    bool choisi_PCX5;
    std::string chemin_IGN;
    bool choisi_IGN;

    // Compares member by member, so a member added here is checked too once `voir` fills it, in
    // the order of declaration.
    bool operator==(const etat_vu&) const = default;
};

etat_vu voir(fenetre_essai& fenetre) {
    return {fenetre.controle<QLabel>("termine").text(),
            fenetre.controle<QLineEdit>("choix_PCX5").text(),
            fenetre.controle<QLineEdit>("choix_IGN").text(),
            fenetre.selection.chemin_PCX5,
            fenetre.selection.choisi_PCX5,
            fenetre.selection.chemin_IGN,
            fenetre.selection.choisi_IGN};
}

// GoogleTest finds this by the type's namespace and uses it to print both snapshots when they
// differ.
void PrintTo(const etat_vu& etat, std::ostream* sortie) {
    *sortie << '"' << etat.termine.toStdString() << "\" \"" << etat.choix_PCX5.toStdString()
            << "\" \"" << etat.choix_IGN.toStdString() << "\" " << etat.chemin_PCX5 << ' '
            << etat.choisi_PCX5 << ' ' << etat.chemin_IGN << ' ' << etat.choisi_IGN;
}

struct geste {
    const char* nom;
    bool page_dans_le_dossier_courant;
    int demandes;
    std::function<void(fenetre_essai&)> faire;
    const char* boite = nullptr;  // the error box's text, when the gesture brings it
};

void cliquer(QWidget& controle) {
    QTest::mouseClick(&controle, Qt::LeftButton);
}

const geste gestes[] = {
    {"aide, avec la page", true, 1,
     [](fenetre_essai& f) { cliquer(f.controle<QPushButton>("aide")); }},
    {"aide, sans page", false, -1,
     [](fenetre_essai& f) { cliquer(f.controle<QPushButton>("aide")); },
     "Impossible d'ouvrir la page d'aide :\nAide_Trelvix.htm"},
    {"clic sur le lien", false, 1,
     [](fenetre_essai& f) { cliquer(f.controle<QLabel>("Pelvora")); }},
    {"souris sur le lien", false, 0,
     [](fenetre_essai& f) { QTest::mouseMove(&f.controle<QLabel>("Pelvora"), QPoint(3, 6)); }},
    {"souris sur le lien puis ailleurs", false, 0,
     [](fenetre_essai& f) {
         // Enters the link, then leaves it for a bare part of the window, so what happens on
         // leaving is covered as well.
         QTest::mouseMove(&f.controle<QLabel>("Pelvora"), QPoint(3, 6));
         QTest::mouseMove(&f.Form1, QPoint(400, 40));
     }},
};

TEST(aide_et_lien, ne_changent_ni_etat_ni_champs_ni_choix) {
    for (const geste& g : gestes) {
        SCOPED_TRACE(g.nom);
        dossier_temporaire dossier;
        if (g.page_dans_le_dossier_courant) ecrire_fichier(dossier / nom_page_aide, "<html/>");
        dossier_courant ici(dossier.chemin().string());
        fenetre_essai fenetre;
        QTest::mouseMove(&fenetre.Form1, QPoint(400, 40));
        // A status shown, paths in both fields, and a selection the fields do not show.
        cliquer(fenetre.controle<QPushButton>("Exporter"));
        fenetre.controle<QLineEdit>("choix_PCX5").setText("/traces/sortie du 3 mai.txt");
        fenetre.controle<QLineEdit>("choix_IGN").setText("/itineraires/mai.rdn");
        fenetre.selection = {"/traces/a.trk", true, "/itineraires/b.rdn", true};
        const etat_vu avant = voir(fenetre);
        ASSERT_FALSE(avant.termine.isEmpty());

        // Without a page anywhere (none beside the tests nor installed), the box says so.
        const bool boite = g.boite != nullptr && !chercher_aide();
        std::optional<boite_vue> vue;
        if (boite) fermer_boite_quand_elle_vient(vue, fenetre.controle<QLabel>("termine"));
        g.faire(fenetre);
        if (boite) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return vue.has_value(); }, delai_attente_ms));
            EXPECT_EQ(vue->texte.toStdString(), g.boite);
            EXPECT_EQ(vue->icone, QMessageBox::Critical);
        }

        EXPECT_EQ(voir(fenetre), avant);
        // -1: none unless the machine has a help page beside the tests or installed.
        if (g.demandes >= 0) {
            EXPECT_EQ(fenetre.bureau.demandes.size(), g.demandes);
        }
        retirer_curseurs();
    }
}

// With no program to open anything (no xdg-open, no browser on the PATH, no handler), help and
// the link say so in the error box, with what could not be opened, and the window carries on.
TEST(aide_et_lien, bureau_sans_programme_le_dit) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / nom_page_aide, "<html/>");
    dossier_courant ici(dossier.chemin().string());
    fenetre_essai fenetre;
    fenetre.bureau.retirer();
    const QByteArray chemin = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(dossier.chemin().string()));
    const struct {
        const char* bouton;
        std::string texte;
    } cas[] = {
        {"aide",
         "Impossible d'ouvrir la page d'aide :\n" +
             QDir(QString::fromStdString(dossier.chemin().string())).canonicalPath().toStdString() +
             "/" + nom_page_aide},
        {"Pelvora", std::string("Impossible d'ouvrir l'adresse :\n") + adresse_site},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bouton);
        std::optional<boite_vue> vue;
        fermer_boite_quand_elle_vient(vue, fenetre.controle<QLabel>("termine"));
        cliquer(fenetre.controle<QWidget>(c.bouton));
        ASSERT_TRUE(QTest::qWaitFor([&] { return vue.has_value(); }, delai_attente_ms));
        EXPECT_EQ(vue->texte.toStdString(), c.texte);
        EXPECT_EQ(vue->icone, QMessageBox::Critical);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return fenetre.Form1.isActiveWindow(); }, delai_attente_ms));
    }
    qputenv("PATH", chemin);
    retirer_curseurs();
}

}  // namespace
}  // namespace trelvix::essais
