#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "conversion/messages.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/fenetre/boite_vue.h"
#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/guetteur_modal.h"
#include "tests/fenetre/pilote_dialogue.h"
#include "tests/fenetre/texte_qt.h"

namespace trelvix::essais {
namespace {

// Chooses `chemin` through the dialog of `bouton`, as a person would.
void choisir(fenetre_essai& fenetre, const char* bouton, const std::string& chemin) {
    quand_dialogue_ouvert([&](QFileDialog& d) { taper_nom_et_entree(d, qt(chemin)); });
    QTest::mouseClick(&fenetre.controle<QPushButton>(bouton), Qt::LeftButton);
}

// What a person may try on a field that shows a chosen path.
struct geste_sur_champ {
    const char* titre;
    std::function<void(QLineEdit&)> geste;
};

const geste_sur_champ gestes[] = {
    {"taper des lettres", [](QLineEdit& c) { QTest::keyClicks(&c, "tape.rdn"); }},
    {"effacer en arrière", [](QLineEdit& c) { QTest::keyClick(&c, Qt::Key_Backspace); }},
    {"effacer la sélection",
     [](QLineEdit& c) {
         QTest::keyClick(&c, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(&c, Qt::Key_Delete);
     }},
    {"couper",
     [](QLineEdit& c) {
         QTest::keyClick(&c, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(&c, Qt::Key_X, Qt::ControlModifier);
     }},
    {"coller",
     [](QLineEdit& c) {
         QGuiApplication::clipboard()->setText("/ailleurs/tape.rdn");
         QTest::keyClick(&c, Qt::Key_V, Qt::ControlModifier);
     }},
    {"annuler", [](QLineEdit& c) { QTest::keyClick(&c, Qt::Key_Z, Qt::ControlModifier); }},
};

// The fields show the chosen paths and nothing else: whatever the person does in them, the text
// stays the path that Exporter uses. They still take the focus, and their text can be selected
// and copied.
TEST(champs_chemin, montrent_le_choix_sans_se_laisser_ecrire) {
    dossier_temporaire dossier;
    for (const char* nom_champ : {"choix_PCX5", "choix_IGN"}) {
        for (const geste_sur_champ& g : gestes) {
            SCOPED_TRACE(std::string(nom_champ) + " : " + g.titre);
            fenetre_essai fenetre;
            const bool pcx5 = std::string(nom_champ) == "choix_PCX5";
            const std::string chemin = dossier / (pcx5 ? "trace.txt" : "Col de la Croix.rdn");
            choisir(fenetre, pcx5 ? "PCX5" : "IGN_Rando", chemin);
            auto& champ = fenetre.controle<QLineEdit>(nom_champ);
            ASSERT_EQ(champ.text(), qt(chemin));
            EXPECT_TRUE(champ.isReadOnly());
            EXPECT_TRUE(champ.focusPolicy() & Qt::TabFocus);
            champ.setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return champ.hasFocus(); }, delai_attente_ms));

            g.geste(champ);

            EXPECT_EQ(champ.text(), qt(chemin));
            EXPECT_EQ(pcx5 ? fenetre.selection.chemin_PCX5 : fenetre.selection.chemin_IGN, chemin);
            // Selected and copied, whole.
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(&champ, Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(champ.selectedText(), qt(chemin));
            QTest::keyClick(&champ, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), qt(chemin));
        }
    }
}

// A person who types another name into the itinéraire's field after choosing an itinéraire gets the
// file the field shows, and no other.
TEST(champs_chemin, exporter_ecrit_le_fichier_montre) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.txt", "T  N45.1234567 E006.1234567\n");
    ecrire_fichier(dossier / "Col de la Croix.rdn", itineraire_d_avant);
    fenetre_essai fenetre;
    choisir(fenetre, "PCX5", dossier / "trace.txt");
    choisir(fenetre, "IGN_Rando", dossier / "Col de la Croix.rdn");
    auto& choix_IGN = fenetre.controle<QLineEdit>("choix_IGN");
    choix_IGN.setFocus();
    QTest::keyClick(&choix_IGN, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&choix_IGN, qt(dossier / "tape.rdn"));

    QTest::mouseClick(&fenetre.controle<QPushButton>("Exporter"), Qt::LeftButton);

    EXPECT_EQ(fenetre.controle<QLabel>("termine").text(), qt(statut_termine));
    EXPECT_EQ(choix_IGN.text(), qt(dossier / "Col de la Croix.rdn"));
    EXPECT_NE(lire_fichier(dossier / "Col de la Croix.rdn"), itineraire_d_avant);
    EXPECT_FALSE(existe(dossier / "tape.rdn"));
}

}  // namespace
// A track chosen by a slip in the itinéraire's dialog (a GPX export that was named ".rdn"):
// Exporter shows the error box naming it, and the track stays byte for byte as it was.
TEST(champs_chemin, trace_choisie_comme_itineraire_gardee) {
    const std::string gpx =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx version=\"1.1\" creator=\"OsmAnd\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
        "  <trk><trkseg><trkpt lat=\"45.1234567\" lon=\"6.1234567\"/></trkseg></trk>\n"
        "</gpx>\n";
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.txt", "T  N45.1234567 E006.1234567\n");
    ecrire_fichier(dossier / "sortie.rdn", gpx);
    fenetre_essai fenetre;
    choisir(fenetre, "PCX5", dossier / "trace.txt");
    choisir(fenetre, "IGN_Rando", dossier / "sortie.rdn");
    auto& termine = fenetre.controle<QLabel>("termine");
    ASSERT_EQ(fenetre.controle<QLineEdit>("choix_IGN").text(), qt(dossier / "sortie.rdn"));

    std::optional<boite_vue> vue;
    fermer_boite_quand_elle_vient(vue, termine);
    QTest::mouseClick(&fenetre.controle<QPushButton>("Exporter"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vue.has_value(); }, delai_attente_ms));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; },
                                delai_attente_ms));

    EXPECT_EQ(vue->texte, qt("N'est pas un itinéraire, non remplacé.\n" + (dossier / "sortie.rdn") +
                             " : n'est pas un itinéraire, non remplacé"));
    EXPECT_EQ(vue->icone, QMessageBox::Critical);
    EXPECT_NE(termine.text(), qt(statut_termine));
    EXPECT_EQ(lire_fichier(dossier / "sortie.rdn"), gpx);
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"sortie.rdn", "trace.txt"}));
}

}  // namespace trelvix::essais
