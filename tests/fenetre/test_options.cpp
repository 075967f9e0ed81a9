// The options' row and several tracks at once, in the real window, driven as a person would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "conversion/messages.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/fenetre/depot_essai.h"
#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/guetteur_modal.h"
#include "tests/fenetre/itineraire_cli.h"
#include "tests/fenetre/texte_qt.h"

namespace trelvix::essais {
namespace {

// How many steps an itinéraire holds, by its count.
std::string nombre_etapes(const std::string& itineraire) {
    const std::size_t debut = itineraire.find("<NB_ETAPES>");
    if (debut == std::string::npos) return "";
    const std::size_t fin = itineraire.find('<', debut + 1);
    return itineraire.substr(debut + 11, fin - debut - 11);
}

// Checks a check box with a click on its box, as a person does.
void cocher(QCheckBox& coche) {
    QTest::mouseClick(&coche, Qt::LeftButton, Qt::NoModifier, QPoint(6, coche.height() / 2));
}

// Types `nombre` in the spin box in place of what it holds.
void taper_nombre(QSpinBox& compteur, const char* nombre) {
    compteur.setFocus();
    QTest::keyClick(&compteur, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&compteur, nombre);
}

class options : public testing::Test {
  protected:
    dossier_temporaire dossier;
    std::optional<fenetre_essai> fenetre{std::in_place};
    QCheckBox& altitudes() { return fenetre->controle<QCheckBox>("altitudes"); }
    QCheckBox& alleger() { return fenetre->controle<QCheckBox>("alleger"); }
    QSpinBox& points() { return fenetre->controle<QSpinBox>("points"); }
};

// Off at each start, whatever the window before showed: nothing is remembered.
TEST_F(options, eteintes_a_chaque_depart) {
    for (int depart = 0; depart < 2; ++depart) {
        SCOPED_TRACE(depart);
        EXPECT_FALSE(altitudes().isChecked());
        EXPECT_FALSE(alleger().isChecked());
        EXPECT_EQ(points().value(), 500);
        EXPECT_EQ(points().minimum(), 1);
        EXPECT_EQ(points().maximum(), 1'000'000);
        EXPECT_EQ(points().text(), "500");
        EXPECT_EQ(fenetre->controle<QLabel>("points_texte").text(), "points");
        EXPECT_EQ(fenetre->Form1.options(), options_fenetre{});
        cocher(altitudes());
        cocher(alleger());
        taper_nombre(points(), "1200");
        EXPECT_EQ(fenetre->Form1.options(), (options_fenetre{true, 1200}));
        fenetre.reset();
        fenetre.emplace();
    }
}

// Each option changes the itinéraire Exporter writes, to the bytes trelvix-cli writes with the
// same option; a real GPX track with altitudes in two tracks and three segments, and a real
// PCX5 one.
TEST_F(options, chacune_change_l_itineraire_ecrit) {
    const struct {
        const char* nom;
        const char* trace;
        bool altitudes;
        const char* points;  // typed in the spin box after "Alléger à" is checked; null: not
        std::vector<std::string> cli;
        const char* etapes;
    } cas[] = {
        {"aucune", "traces_gpx/gpx10_traces_altitudes.gpx", false, nullptr, {}, "5"},
        {"altitudes", "traces_gpx/gpx10_traces_altitudes.gpx", true, nullptr, {"-a"}, "5"},
        {"allégée", "traces/degres_signes.txt", false, "3", {"--points", "3"}, "3"},
        {"les deux",
         "traces_gpx/gpx10_traces_altitudes.gpx",
         true,
         "2",
         {"-a", "--points", "2"},
         "4"},
        {"allégée au-delà du nombre de points",
         "traces/degres_signes.txt",
         false,
         "1000000",
         {"--points", "1000000"},
         "5"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        fenetre.reset();
        fenetre.emplace();
        const std::string trace = dossier / "trace.dat";
        ecrire_fichier(trace, trace_reelle(c.trace));
        fenetre->Form1.choisir_trace(trace);
        if (c.altitudes) QTest::keyClick(&fenetre->Form1, Qt::Key_G, Qt::AltModifier);
        if (c.points != nullptr) {
            cocher(alleger());
            taper_nombre(points(), c.points);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return altitudes().isChecked() == c.altitudes; },
                                    delai_attente_ms));
        QTest::mouseClick(&fenetre->controle<QPushButton>("Exporter"), Qt::LeftButton);

        ASSERT_EQ(fenetre->controle<QLabel>("termine").text(), qt(statut_termine));
        const std::string ecrit = lire_fichier(dossier / "trace.rdn");
        EXPECT_EQ(ecrit, itineraire_du_cli(trace, c.cli));
        EXPECT_EQ(ecrit.find("<ALTITUDE>") != std::string::npos, c.altitudes);
        EXPECT_EQ(nombre_etapes(ecrit), c.etapes);
    }
}

// Once the next message box of the window is up, notes its text, icon and buttons, then
// presses the button `bouton` (its text) with the mouse; then calls `puis`.
struct boite_lue {
    QString texte;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList boutons;
};
void repondre_a_la_boite(std::optional<boite_lue>& lue, const QString& bouton,
                         std::function<void()> puis = {}) {
    new guetteur_modal(
        boite_attendue,
        [&lue, bouton, puis](QDialog& d) {
            auto& boite = static_cast<QMessageBox&>(d);
            lue = boite_lue{boite.text(), boite.icon(), {}};
            QAbstractButton* presse = nullptr;
            for (QAbstractButton* b : boite.buttons()) {
                lue->boutons.append(b->text());
                if (b->text() == bouton) presse = b;
            }
            if (puis) puis();
            if (presse != nullptr) QTest::mouseClick(presse, Qt::LeftButton);
        },
        true);
}

class depot_plusieurs : public testing::Test {
  protected:
    void SetUp() override {
        ecrire_fichier(dossier / "Col.gpx", trace_reelle("traces_gpx/gpx10_traces_altitudes.gpx"));
        ecrire_fichier(dossier / "signes.txt", trace_reelle("traces/degres_signes.txt"));
        ecrire_fichier(dossier / "gardee.trk", trace_reelle("traces/utm.txt"));
        ecrire_fichier(dossier / "gardee.rdn", "mes notes\n");
        ecrire_fichier(dossier / "mal.gpx", trace_reelle("traces_gpx/refus_mal_forme.gpx"));
    }
    dossier_temporaire dossier;
    fenetre_essai fenetre;
    const QStringList traces = {qt(dossier / "Col.gpx"), qt(dossier / "gardee.trk"),
                                qt(dossier / "signes.txt"), qt(dossier / "mal.gpx")};
};

// A drop of four tracks: the question once, then each converted beside itself with the
// options shown, and the failures told with their reason; the last track converted chosen.
TEST_F(depot_plusieurs, depot_converti_apres_une_question) {
    fenetre.Form1.choisir_trace(dossier / "avant.txt");
    fenetre.controle<QLabel>("termine").setText(qt(statut_termine));
    QTest::keyClick(&fenetre.Form1, Qt::Key_G, Qt::AltModifier);  // "Garder les altitudes"
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return fenetre.Form1.options().altitudes; }, delai_attente_ms));
    std::optional<boite_lue> question, resultat;
    repondre_a_la_boite(question, "&Oui", [&] { repondre_a_la_boite(resultat, "OK"); });

    ASSERT_TRUE(deposer(fenetre.controle<QWidget>("choix_PCX5"), *fichiers(traces)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return resultat.has_value(); }, delai_attente_ms));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; },
                                delai_attente_ms));

    EXPECT_EQ(question->texte,
              "Convertir ces 4 traces en itinéraires, chacun à côté de sa trace ?");
    EXPECT_EQ(question->icone, QMessageBox::Question);
    EXPECT_EQ(question->boutons, QStringList({"&Oui", "&Non"}));
    EXPECT_EQ(resultat->texte, qt("Traces converties : 2 sur 4.\n" + (dossier / "gardee.rdn") +
                                  " : n'est pas un itinéraire, non remplacé\n" +
                                  (dossier / "mal.gpx") + " : fichier GPX mal formé (ligne 6)"));
    EXPECT_EQ(resultat->icone, QMessageBox::Warning);
    EXPECT_EQ(resultat->boutons, QStringList({"OK"}));
    EXPECT_EQ(lire_fichier(dossier / "Col.rdn"), itineraire_du_cli(dossier / "Col.gpx", {"-a"}));
    EXPECT_EQ(lire_fichier(dossier / "signes.rdn"),
              itineraire_du_cli(dossier / "signes.txt", {"-a"}));
    EXPECT_EQ(lire_fichier(dossier / "gardee.rdn"), "mes notes\n");
    EXPECT_FALSE(existe(dossier / "mal.rdn"));
    // The last track converted is the one chosen, its preview shown; the status line emptied.
    EXPECT_EQ(fenetre.selection.chemin_PCX5, dossier / "signes.txt");
    EXPECT_EQ(fenetre.selection.chemin_IGN, dossier / "signes.rdn");
    EXPECT_EQ(fenetre.controle<QLineEdit>("choix_PCX5").text(), qt(dossier / "signes.txt"));
    EXPECT_TRUE(fenetre.controle<QWidget>("dessin").isVisible());
    EXPECT_EQ(fenetre.controle<QLabel>("termine").text(), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.Form1.isActiveWindow(); }, delai_attente_ms));
}

// "Non" converts nothing; all converted says so for information.
TEST_F(depot_plusieurs, non_ne_convertit_rien_et_tout_converti_informe) {
    std::optional<boite_lue> question;
    repondre_a_la_boite(question, "&Non");
    ASSERT_TRUE(deposer(fenetre.Form1, *fichiers(traces)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return question.has_value(); }, delai_attente_ms));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; },
                                delai_attente_ms));
    EXPECT_EQ(dossier.noms().size(), 5u);

    std::optional<boite_lue> resultat;
    repondre_a_la_boite(question, "&Oui", [&] { repondre_a_la_boite(resultat, "OK"); });
    ASSERT_TRUE(
        deposer(fenetre.Form1, *fichiers({qt(dossier / "Col.gpx"), qt(dossier / "signes.txt")})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return resultat.has_value(); }, delai_attente_ms));
    EXPECT_EQ(question->texte,
              "Convertir ces 2 traces en itinéraires, chacun à côté de sa trace ?");
    EXPECT_EQ(resultat->texte, "Traces converties : 2 sur 2.");
    EXPECT_EQ(resultat->icone, QMessageBox::Information);
    EXPECT_EQ(lire_fichier(dossier / "Col.rdn"), itineraire_du_cli(dossier / "Col.gpx", {}));
}

// Where PROJ cannot be loaded (test_sans_proj_fenetre.sh runs this alone, with a library of
// PROJ's name without its functions first on LD_LIBRARY_PATH): "Alléger à" writes every step,
// as trelvix-cli does, and the status line and the result of several tracks say so.
TEST(sans_proj_fenetre, trace_non_allegee_et_dite) {
    if (qgetenv("TRELVIX_ESSAI_SANS_PROJ").isEmpty()) GTEST_SKIP() << "PROJ est là";
    dossier_temporaire dossier;
    fenetre_essai fenetre;
    ecrire_fichier(dossier / "signes.txt", trace_reelle("traces/degres_signes.txt"));
    ecrire_fichier(dossier / "autre.txt", trace_reelle("traces/degres_signes.txt"));
    fenetre.Form1.choisir_trace(dossier / "signes.txt");
    cocher(fenetre.controle<QCheckBox>("alleger"));
    taper_nombre(fenetre.controle<QSpinBox>("points"), "2");
    ASSERT_EQ(fenetre.Form1.options(), (options_fenetre{false, 2}));
    QTest::mouseClick(&fenetre.controle<QPushButton>("Exporter"), Qt::LeftButton);
    EXPECT_EQ(fenetre.controle<QLabel>("termine").text(),
              "Conversion terminée ; sans PROJ, trace non allégée");
    EXPECT_EQ(lire_fichier(dossier / "signes.rdn"), itineraire_du_cli(dossier / "signes.txt", {}));
    EXPECT_EQ(nombre_etapes(lire_fichier(dossier / "signes.rdn")), "5");

    std::optional<boite_lue> question, resultat;
    repondre_a_la_boite(question, "&Oui", [&] { repondre_a_la_boite(resultat, "OK"); });
    ASSERT_TRUE(
        deposer(fenetre.Form1, *fichiers({qt(dossier / "signes.txt"), qt(dossier / "autre.txt")})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return resultat.has_value(); }, delai_attente_ms));
    EXPECT_EQ(resultat->texte, "Traces converties : 2 sur 2. Sans PROJ, non allégées : 2.");
}

}  // namespace
}  // namespace trelvix::essais
