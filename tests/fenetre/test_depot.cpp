#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "conversion/messages.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/fenetre/depot_essai.h"
#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/pilote_dialogue.h"
#include "tests/fenetre/texte_qt.h"

namespace trelvix::essais {
namespace {

struct cas_depot {
    const char* titre;
    const char* cible;  // the control the track is dropped on
    std::function<std::unique_ptr<QMimeData>(const dossier_temporaire&)> donnees;
    const char* choisi;  // the track chosen afterwards, in the test's folder; nullptr: refused
};

const cas_depot depots[] = {
    {"une trace .txt sur le bouton PCX5", "PCX5",
     [](const dossier_temporaire& d) { return fichiers({qt(d / "trace.txt")}); }, "trace.txt"},
    {"une trace .trk sur le champ de l'itinéraire", "choix_IGN",
     [](const dossier_temporaire& d) { return fichiers({qt(d / "Col de la Croix.trk")}); },
     "Col de la Croix.trk"},
    {"une trace sur la ligne d'état", "termine",
     [](const dossier_temporaire& d) { return fichiers({qt(d / "trace.txt")}); }, "trace.txt"},
    {"un dossier", "PCX5",
     [](const dossier_temporaire& d) { return fichiers({qt(d / "randonnees")}); }, nullptr},
    // Folders are left aside: one track remains, chosen (several: test_plusieurs_traces.cpp).
    {"un dossier et une trace", "PCX5",
     [](const dossier_temporaire& d) {
         return fichiers({qt(d / "randonnees"), qt(d / "Col de la Croix.trk")});
     },
     "Col de la Croix.trk"},
    {"deux dossiers", "PCX5",
     [](const dossier_temporaire& d) {
         return fichiers({qt(d / "randonnees"), qt(d / "sommets")});
     },
     nullptr},
    {"une trace et une adresse web", "PCX5",
     [](const dossier_temporaire& d) {
         auto donnees = fichiers({qt(d / "trace.txt")});
         donnees->setUrls(donnees->urls() << QUrl("http://www.example.com/trace.txt"));
         return donnees;
     },
     nullptr},
    {"une adresse web", "PCX5",
     [](const dossier_temporaire&) {
         auto donnees = std::make_unique<QMimeData>();
         donnees->setUrls({QUrl("http://www.example.com/trace.txt")});
         return donnees;
     },
     nullptr},
    {"du texte", "choix_PCX5",
     [](const dossier_temporaire& d) {
         auto donnees = std::make_unique<QMimeData>();
         donnees->setText(qt(d / "trace.txt"));
         return donnees;
     },
     nullptr},
};

// A track dropped on the window is chosen as the open dialog chooses it: the state, the field,
// the status line emptied. Anything else is refused and changes nothing.
TEST(depot, trace_deposee_choisie_comme_par_le_dialogue) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.txt", "T  N45.1234567 E006.1234567\n");
    ecrire_fichier(dossier / "Col de la Croix.trk", "T  N45.1234567 E006.1234567\n");
    std::filesystem::create_directory(dossier / "randonnees");
    std::filesystem::create_directory(dossier / "sommets");
    for (const cas_depot& c : depots) {
        SCOPED_TRACE(c.titre);
        fenetre_essai fenetre;
        auto& termine = fenetre.controle<QLabel>("termine");
        auto& choix_PCX5 = fenetre.controle<QLineEdit>("choix_PCX5");
        fenetre.Form1.choisir_trace(dossier / "avant.txt");
        termine.setText(qt(statut_termine));
        const std::unique_ptr<QMimeData> donnees = c.donnees(dossier);

        const bool pris = deposer(fenetre.controle<QWidget>(c.cible), *donnees);

        const std::string attendu = dossier / (c.choisi != nullptr ? c.choisi : "avant.txt");
        EXPECT_EQ(pris, c.choisi != nullptr);
        EXPECT_EQ(fenetre.selection.chemin_PCX5, attendu);
        EXPECT_TRUE(fenetre.selection.choisi_PCX5);
        EXPECT_EQ(choix_PCX5.text(), qt(attendu));
        EXPECT_EQ(termine.text(), c.choisi != nullptr ? "" : qt(statut_termine));
        // The itinéraire proposed beside the track chosen.
        const std::string propose = attendu.substr(0, attendu.rfind('.')) + ".rdn";
        EXPECT_EQ(fenetre.selection.chemin_IGN, propose);
        EXPECT_TRUE(fenetre.selection.choisi_IGN);
        EXPECT_EQ(fenetre.controle<QLineEdit>("choix_IGN").text(), qt(propose));
    }
}

// After a drop the open dialog shows the dropped track, and cancelling it keeps that track.
TEST(depot, dialogue_suivant_garde_la_trace_deposee) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.trk", "");
    fenetre_essai fenetre;
    quand_dialogue_ouvert([&](QFileDialog& d) { taper_nom_et_entree(d, qt(dossier / "avant")); });
    QTest::mouseClick(&fenetre.controle<QPushButton>("PCX5"), Qt::LeftButton);
    ASSERT_TRUE(deposer(fenetre.Form1, *fichiers({qt(dossier / "trace.trk")})));

    QString nom_montre;
    quand_dialogue_ouvert([&](QFileDialog& d) {
        nom_montre = nom_affiche(d);
        annuler_par_echap(d);
    });
    QTest::mouseClick(&fenetre.controle<QPushButton>("PCX5"), Qt::LeftButton);

    EXPECT_EQ(nom_montre, "trace.trk");
    EXPECT_EQ(fenetre.selection.chemin_PCX5, dossier / "trace.trk");
    EXPECT_TRUE(fenetre.selection.choisi_PCX5);
}

}  // namespace
}  // namespace trelvix::essais
