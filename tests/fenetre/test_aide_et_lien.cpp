/*
 * Checks that using the help button or the link leaves the status, the two path fields and the
 * selection as they were. For each row of a table of gestures, the test builds a new window in a
 * temporary current folder, fills it, takes a snapshot with `voir`, makes the gesture and compares
 * a second snapshot. Where the outcome does not depend on the machine, it also counts the requests
 * sent to the desktop.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "chercher_aide.h"
#include "dossier_courant.h"
#include "dossier_temporaire.h"
#include "fenetre_essai.h"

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
};

void cliquer(QWidget& controle) {
    QTest::mouseClick(&controle, Qt::LeftButton);
}

const geste gestes[] = {
    {"aide, avec la page", true, 1,
     [](fenetre_essai& f) { cliquer(f.controle<QPushButton>("aide")); }},
    {"aide, sans page", false, -1,
     [](fenetre_essai& f) { cliquer(f.controle<QPushButton>("aide")); }},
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
        // Both paths differ from the fields' texts, so a gesture that copied a field into the
        // selection, or the reverse, would show in the comparison.
        fenetre.selection = {"/traces/a.trk", true, "/itineraires/b.rdn", true};
        const etat_vu avant = voir(fenetre);
        // With an empty status, a gesture that clears it would go unnoticed.
        ASSERT_FALSE(avant.termine.isEmpty());

        g.faire(fenetre);

        EXPECT_EQ(voir(fenetre), avant);
        // -1: none unless the machine has a help page beside the tests or installed.
        if (g.demandes >= 0) {
            EXPECT_EQ(fenetre.bureau.demandes.size(), g.demandes);
        }
        retirer_curseurs();
    }
}

}  // namespace
}  // namespace trelvix::essais
