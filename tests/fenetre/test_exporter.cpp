#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "conversion/messages.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/fenetre/boite_vue.h"
#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/guetteur_modal.h"
#include "tests/fenetre/texte_qt.h"
#include "window/commun/places_ecran.h"
#include "window/qt/titre_application.h"

namespace trelvix::essais {
namespace {

// The window with its button Exporter and its status line, and a folder for the files.
class exporter : public testing::Test {
  protected:
    dossier_temporaire dossier;
    fenetre_essai fenetre;
    QPushButton& Exporter = fenetre.controle<QPushButton>("Exporter");
    QLabel& termine = fenetre.controle<QLabel>("termine");
};

TEST_F(exporter, au_depart_montre_qu_un_choix_manque) {
    EXPECT_EQ(termine.text(), "");
    EXPECT_EQ(fenetre.controle<QLineEdit>("choix_PCX5").text(), "");
    EXPECT_EQ(fenetre.controle<QLineEdit>("choix_IGN").text(), "");

    QTest::mouseClick(&Exporter, Qt::LeftButton);

    EXPECT_EQ(termine.text(), "Problème : Fichier PCX5 et/ou Fichier IGN Rando non spécifié(s)");
    EXPECT_EQ(termine.geometry(), QRect(176, 104, largeur_du_texte(termine), 13));
}

TEST_F(exporter, chemin_tape_dans_le_champ_ne_compte_pas) {
    ecrire_fichier(dossier / "trace.txt", "");
    QTest::keyClicks(&fenetre.controle<QLineEdit>("choix_PCX5"), qt(dossier / "trace.txt"));
    QTest::keyClicks(&fenetre.controle<QLineEdit>("choix_IGN"), qt(dossier / "itineraire.rdn"));
    // The fields cannot be written in: they still show that nothing is chosen.
    EXPECT_EQ(fenetre.controle<QLineEdit>("choix_PCX5").text(), "");
    EXPECT_EQ(fenetre.controle<QLineEdit>("choix_IGN").text(), "");

    QTest::mouseClick(&Exporter, Qt::LeftButton);

    EXPECT_EQ(termine.text(), qt(statut_choix_manquant));
    EXPECT_FALSE(existe(dossier / "itineraire.rdn"));
}

TEST_F(exporter, echec_montre_la_boite_puis_reprend) {
    fenetre.selection = {dossier / "trace.txt", true, dossier / "itineraire.rdn", true};
    ecrire_fichier(dossier / "trace.txt", "T  N45.1234567 E006.1234567 \r\n");
    QTest::mouseClick(&Exporter, Qt::LeftButton);
    ASSERT_EQ(termine.text(), qt(statut_termine));
    std::filesystem::remove(dossier / "trace.txt");

    std::optional<boite_vue> vue;
    fermer_boite_quand_elle_vient(vue, termine);
    QTest::keyClick(&Exporter, Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vue.has_value(); }, delai_attente_ms));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; },
                                delai_attente_ms));

    EXPECT_EQ(vue->legende, "Tests_fenetre");
    EXPECT_EQ(vue->legende, titre_application(QApplication::applicationFilePath()));
    EXPECT_EQ(vue->texte,
              qt("Fichier introuvable.\n" + (dossier / "trace.txt") + " : fichier introuvable"));
    EXPECT_EQ(vue->icone, QMessageBox::Critical);
    EXPECT_EQ(vue->nombre_boutons, 1);
    EXPECT_TRUE(vue->bouton_ok);
    EXPECT_EQ(vue->modalite, Qt::ApplicationModal);
    // Emptied when Exporter started: the failure never stands under the earlier success.
    EXPECT_EQ(vue->statut_pendant, "");
    EXPECT_EQ(termine.text(), "");

    // The window carries on: active again, with its focus, and a new run works.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.Form1.isActiveWindow(); }, delai_attente_ms));
    EXPECT_EQ(QApplication::focusWidget(), &Exporter);
    fenetre.selection.choisi_PCX5 = false;
    QTest::keyClick(&Exporter, Qt::Key_Return);
    EXPECT_EQ(termine.text(), qt(statut_choix_manquant));
    ecrire_fichier(dossier / "trace.txt", "T  N45.1234567 E006.1234567 \r\n");
    fenetre.selection.choisi_PCX5 = true;
    QTest::keyClick(&Exporter, Qt::Key_Return);
    EXPECT_EQ(termine.text(), qt(statut_termine));
    EXPECT_TRUE(existe(dossier / "itineraire.rdn"));
}

// A track that is not a file, typed or picked: a named pipe nobody writes, a device that
// never ends, a folder. The box says so at once and the window carries on; nothing is written.
TEST_F(exporter, piste_qui_n_est_pas_un_fichier) {
    ASSERT_EQ(::mkfifo((dossier / "tube.txt").c_str(), 0600), 0);
    std::filesystem::create_directory(dossier / "dossier.txt");
    for (const std::string& piste :
         {dossier / "tube.txt", std::string("/dev/zero"), dossier / "dossier.txt"}) {
        SCOPED_TRACE(piste);
        fenetre.selection = {piste, true, dossier / "itineraire.rdn", true};
        std::optional<boite_vue> vue;
        fermer_boite_quand_elle_vient(vue, termine);
        QTest::mouseClick(&Exporter, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return vue.has_value(); }, delai_attente_ms));
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; },
                                    delai_attente_ms));
        EXPECT_EQ(vue->texte,
                  qt("Ce n'est pas un fichier.\n" + piste + " : ce n'est pas un fichier"));
        EXPECT_EQ(vue->icone, QMessageBox::Critical);
        EXPECT_FALSE(existe(dossier / "itineraire.rdn"));
    }
}

// A GPX track refused for what it is, not for where it is: the box's second line says more
// than the number (the encoding refused, the memory a hostile document would take).
TEST_F(exporter, refus_precise_dans_la_boite) {
    std::string profond = "<gpx>";
    for (int k = 0; k < 1'000'000; ++k) profond += "<a>";
    const std::string piste = dossier / "trace.gpx";
    const struct {
        std::string trace, texte;
    } cas[] = {
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<gpx/>\n",
         "Fichier GPX : encodage non pris en charge.\n" + piste +
             " : fichier GPX : encodage non pris en charge (Shift_JIS)"},
        {profond, "Erreur E/S 8.\n" + piste + " : fichier GPX trop gros pour la mémoire permise"},
    };
    for (const auto& c : cas) {
        ecrire_fichier(dossier / "trace.gpx", c.trace);
        fenetre.selection = {dossier / "trace.gpx", true, dossier / "itineraire.rdn", true};
        std::optional<boite_vue> vue;
        fermer_boite_quand_elle_vient(vue, termine);
        QTest::mouseClick(&Exporter, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return vue.has_value(); }, delai_attente_ms));
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; },
                                    delai_attente_ms));
        EXPECT_EQ(vue->texte, qt(c.texte));
        EXPECT_FALSE(existe(dossier / "itineraire.rdn"));
    }
}

// The disk fills at the last write, held in the buffer to the end: the box shows it, and
// "Conversion terminée" never appears, not even for a moment; the earlier status is gone.
TEST_F(exporter, disque_plein_sans_conversion_terminee) {
    ecrire_fichier(dossier / "trace.txt", "T  N45.0 E006.0\r\n");
    fenetre.selection = {dossier / "trace.txt", false, "/dev/full", true};
    QTest::mouseClick(&Exporter, Qt::LeftButton);
    ASSERT_EQ(termine.text(), qt(statut_choix_manquant));
    fenetre.selection.choisi_PCX5 = true;
    std::optional<boite_vue> vue;
    fermer_boite_quand_elle_vient(vue, termine);
    QTest::mouseClick(&Exporter, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vue.has_value(); }, delai_attente_ms));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; },
                                delai_attente_ms));

    EXPECT_EQ(vue->texte, qt("Erreur E/S 112.\n/dev/full : disque plein"));
    EXPECT_EQ(vue->statut_pendant, "");
    EXPECT_EQ(termine.text(), "");
}

// After a conversion the status line tells what the reader could not read, in the room left
// of "Quitter"; a clean track keeps "Conversion terminée" alone. The itinéraire is written
// all the same.
TEST_F(exporter, statut_dit_ce_qui_n_a_pas_ete_lu) {
    const std::string point = "T  N45.1234567 E006.1234567 \r\n";
    const std::string illisible = "T  pas une position\r\n";
    std::string beaucoup = point;
    for (int k = 0; k < 1200; ++k) beaucoup += illisible;
    std::string datum_puis_illisibles = "G  Tokyo\r\n";
    for (int k = 2; k < 100; ++k) datum_puis_illisibles += point;
    for (int k = 0; k < 10; ++k) datum_puis_illisibles += illisible;
    const std::string sans_point_datum_loin = std::string(999999, '\n') + "G  Tokyo\r\n";
    struct cas {
        const char* nom;
        std::string trace;
        const char* statut;
    };
    const cas tous[] = {
        {"propre", point + point, "Conversion terminée"},
        {"une_ligne", illisible, "Conversion terminée ; 1 ligne non reconnue : 1"},
        {"deux_lignes", point + illisible + point + illisible,
         "Conversion terminée ; 2 lignes non reconnues : 2, 4"},
        {"beaucoup", beaucoup, "Conversion terminée ; 1200 lignes non reconnues : 2, 3, 4, 5, 6…"},
        {"datum_inconnu", "G  Tokyo\r\n" + point, "Conversion terminée ; datum inconnu ligne 1"},
        {"datum_et_ligne", point + "G  Tokyo\r\n" + illisible,
         "Conversion terminée ; datum inconnu ligne 2 ; 1 ligne non reconnue : 3"},
        // Nothing written but the itinéraire's frame: said so.
        {"vide", "", "Conversion terminée ; aucun point de trace"},
        {"gpx_de_balises", "<?xml version=\"1.0\"?>\n<gpx><wpt lat=\"45\" lon=\"6\"/></gpx>\n",
         "Conversion terminée ; aucun point de trace"},
        // The worst cases: a datum, then ten lines from line 100 (the count alone), or no point
        // and a datum far down, within the room.
        {"datum_et_dix_lignes_des_100", datum_puis_illisibles,
         "Conversion terminée ; datum inconnu ligne 1 ; 10 lignes non reconnues"},
        {"aucun_point_datum_loin", sans_point_datum_loin,
         "Conversion terminée ; aucun point de trace ; datum inconnu ligne 1000000"},
    };
    const QPushButton& quitter = fenetre.controle<QPushButton>("quitter");
    for (const cas& c : tous) {
        SCOPED_TRACE(c.nom);
        ecrire_fichier(dossier / "trace.txt", c.trace);
        std::filesystem::remove(dossier / "itineraire.rdn");
        fenetre.selection = {dossier / "trace.txt", true, dossier / "itineraire.rdn", true};

        QTest::mouseClick(&Exporter, Qt::LeftButton);

        EXPECT_EQ(termine.text().toStdString(), c.statut);
        EXPECT_EQ(termine.width(), largeur_du_texte(termine));
        EXPECT_LE(termine.width(), largeur_statut);
        EXPECT_LT(termine.geometry().right(), quitter.geometry().left());
        EXPECT_TRUE(existe(dossier / "itineraire.rdn"));
    }
}

// An itinéraire chosen as the track: the itinéraire proposed beside it is itself, which
// Exporter refuses (32, the file as it was); another itinéraire named, its steps are read into
// it, a step without a position told in the status line.
TEST_F(exporter, itineraire_choisi_comme_trace) {
    const std::string itineraire = essais::itineraire_attendu({"45.1234567,+006.1234567", "N45"});
    ecrire_fichier(dossier / "a.rdn", itineraire);
    fenetre.Form1.choisir_trace(dossier / "a.rdn");
    ASSERT_EQ(fenetre.selection.chemin_IGN, dossier / "a.rdn");

    std::optional<boite_vue> vue;
    fermer_boite_quand_elle_vient(vue, termine);
    QTest::mouseClick(&Exporter, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vue.has_value(); }, delai_attente_ms));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; },
                                delai_attente_ms));
    EXPECT_TRUE(vue->texte.startsWith("Erreur E/S 32.\n" + qt(dossier / "a.rdn") + " : "))
        << vue->texte.toStdString();
    EXPECT_EQ(lire_fichier(dossier / "a.rdn"), itineraire);

    fenetre.selection.chemin_IGN = dossier / "b.rdn";
    QTest::mouseClick(&Exporter, Qt::LeftButton);
    EXPECT_EQ(termine.text(), "Conversion terminée ; 1 point sans position ignoré");
    EXPECT_EQ(lire_fichier(dossier / "b.rdn"),
              essais::itineraire_attendu({"45.1234567,+006.1234567"}));
}

}  // namespace
}  // namespace trelvix::essais
