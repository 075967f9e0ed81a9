// The preview in the Qt window: shown when a track is chosen, painted from the drawing model,
// its summary the command line's, gone (and the window at its first size) without a track.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>
#include <optional>
#include <string>

#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/execution_programme.h"
#include "tests/fenetre/boite_vue.h"
#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/guetteur_modal.h"
#include "tests/fenetre/texte_qt.h"
#include "window/commun/places_apercu.h"

namespace trelvix::essais {
namespace {

const std::string traces_gpx = TRELVIX_TRACES_GPX;
const std::string traces_pcx5 = TRELVIX_TRACES;
// Today's nine controls and the options' row below them.
const QSize taille_sans_apercu(769, 154);

// The summary line trelvix-cli -b prints for `trace` run from its folder, by its name.
std::string bilan_cli(const std::string& dossier, const std::string& nom,
                      const std::vector<std::string>& options = {}) {
    dossier_temporaire sortie;
    lancement comment;
    comment.arguments = options;
    comment.arguments.insert(comment.arguments.end(),
                             {"-q", "-b", dossier + "/" + nom, sortie / "x.rdn"});
    const resultat_execution fait = executer(TRELVIX_CLI, comment);
    EXPECT_EQ(fait.code, 0) << fait.erreurs;
    std::string ligne = fait.erreurs;
    // Named as the window names it: by its file name.
    const std::string chemin = dossier + "/" + nom;
    if (ligne.rfind(chemin, 0) == 0) ligne = nom + ligne.substr(chemin.size());
    if (!ligne.empty() && ligne.back() == '\n') ligne.pop_back();
    return ligne;
}

class apercu_fenetre : public testing::Test {
  protected:
    fenetre_essai fenetre;
    QWidget& dessin = fenetre.controle<QWidget>("dessin");
    QLineEdit& resume = fenetre.controle<QLineEdit>("resume");
    QLabel& non_repris = fenetre.controle<QLabel>("non_repris");

    // The drawing's pixels once it is on the screen.
    QImage pixels() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return dessin.isVisible(); }, delai_attente_ms));
        return dessin.grab().toImage();
    }
    bool montre() const {
        return dessin.isVisible() &&
               fenetre.Form1.size() == taille_sans_apercu + QSize(0, hauteur_apercu);
    }
    bool cache() const { return !dessin.isVisible() && fenetre.Form1.size() == taille_sans_apercu; }
};

// Any pixel of a colour (the track, the marks, the profile) rather than white, grey or black.
bool a_des_couleurs(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue()) return true;
        }
    return false;
}

TEST_F(apercu_fenetre, sans_trace_la_fenetre_de_toujours) {
    EXPECT_TRUE(cache());
    EXPECT_FALSE(resume.isVisible());
    EXPECT_FALSE(non_repris.isVisible());
}

// The same track gives the same pixels, another track others; the summary is the line the
// command line prints for it, selectable; the window grows by the preview.
TEST_F(apercu_fenetre, trace_choisie_montre_son_apercu) {
    struct cas {
        std::string dossier, nom;
    };
    const cas traces[] = {{traces_gpx, "gpxstudio_traces_et_segments.gpx"},
                          {traces_pcx5, "utm.txt"},
                          {traces_gpx, "gpx10_traces_altitudes.gpx"}};
    std::vector<QImage> vues;
    for (const cas& c : traces) {
        SCOPED_TRACE(c.nom);
        fenetre.Form1.choisir_trace(c.dossier + "/" + c.nom);
        ASSERT_TRUE(QTest::qWaitFor([&] { return montre(); }, delai_attente_ms));
        EXPECT_EQ(resume.text().toStdString(), bilan_cli(c.dossier, c.nom));
        EXPECT_TRUE(resume.isReadOnly());
        EXPECT_EQ(resume.mapTo(&fenetre.Form1, QPoint(0, 0)).y(), haut_resume);
        const QImage image = pixels();
        EXPECT_TRUE(a_des_couleurs(image));
        vues.push_back(image);
    }
    EXPECT_NE(vues[0], vues[1]);
    EXPECT_NE(vues[1], vues[2]);
    fenetre.Form1.choisir_trace(traces[0].dossier + "/" + traces[0].nom);
    EXPECT_EQ(pixels(), vues[0]);
}

// Thinned, the summary is the command line's with --points.
TEST_F(apercu_fenetre, resume_aminci_comme_la_ligne_de_commande) {
    fenetre.Form1.choisir_trace(traces_gpx + "/gpxstudio_traces_et_segments.gpx");
    ASSERT_TRUE(QTest::qWaitFor([&] { return montre(); }, delai_attente_ms));
    const QImage entiere = pixels();
    fenetre.Form1.actualiser_apercu({.points = 5});
    EXPECT_EQ(resume.text().toStdString(),
              bilan_cli(traces_gpx, "gpxstudio_traces_et_segments.gpx", {"--points", "5"}));
    EXPECT_NE(pixels(), entiere);
}

// The preview follows the options' row as a person works it: "Alléger à" clicked, a count typed
// in the box or stepped by its arrow key, each redraws the thinned outline with the command
// line's --points summary; unchecked, the whole track again.
TEST_F(apercu_fenetre, apercu_suit_les_options) {
    const std::string nom = "gpxstudio_traces_et_segments.gpx";
    fenetre.Form1.choisir_trace(traces_gpx + "/" + nom);
    ASSERT_TRUE(QTest::qWaitFor([&] { return montre(); }, delai_attente_ms));
    const QImage entiere = pixels();
    auto& alleger = fenetre.controle<QCheckBox>("alleger");
    auto& points = fenetre.controle<QSpinBox>("points");
    points.setFocus();
    QTest::keyClick(&points, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&points, "10");
    EXPECT_EQ(resume.text().toStdString(), bilan_cli(traces_gpx, nom));  // not yet checked
    QTest::mouseClick(&alleger, Qt::LeftButton, Qt::NoModifier, QPoint(6, alleger.height() / 2));
    ASSERT_TRUE(alleger.isChecked());
    EXPECT_EQ(resume.text().toStdString(), bilan_cli(traces_gpx, nom, {"--points", "10"}));
    const QImage allegee = pixels();
    EXPECT_NE(allegee, entiere);
    QTest::keyClick(&points, Qt::Key_Up);
    EXPECT_EQ(resume.text().toStdString(), bilan_cli(traces_gpx, nom, {"--points", "11"}));
    QTest::keyClick(&points, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&points, "20");
    EXPECT_EQ(resume.text().toStdString(), bilan_cli(traces_gpx, nom, {"--points", "20"}));
    EXPECT_NE(pixels(), allegee);
    QTest::mouseClick(&alleger, Qt::LeftButton, Qt::NoModifier, QPoint(6, alleger.height() / 2));
    EXPECT_EQ(resume.text().toStdString(), bilan_cli(traces_gpx, nom));
    EXPECT_EQ(pixels(), entiere);
}

// A track without a step: "Aucun point de trace" and no drawing; what the file held that the
// itinéraire leaves aside is said below.
TEST_F(apercu_fenetre, trace_sans_point_ne_dessine_rien) {
    fenetre.Form1.choisir_trace(traces_gpx + "/points_de_passage_seuls.gpx");
    ASSERT_TRUE(QTest::qWaitFor([&] { return montre(); }, delai_attente_ms));
    EXPECT_FALSE(a_des_couleurs(pixels()));
    EXPECT_EQ(non_repris.text(), "Non repris : 2 points de passage");
    EXPECT_TRUE(non_repris.isVisible());
    EXPECT_EQ(resume.text().toStdString(), bilan_cli(traces_gpx, "points_de_passage_seuls.gpx"));
}

// A track that cannot be read: the error box as Exporter shows it, the choice kept, no
// preview and the window back to its size.
TEST_F(apercu_fenetre, trace_illisible_boite_d_erreur_et_choix_garde) {
    fenetre.Form1.choisir_trace(traces_pcx5 + "/utm.txt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return montre(); }, delai_attente_ms));
    const std::string trace = traces_gpx + "/refus_mal_forme.gpx";
    std::optional<boite_vue> vue;
    fermer_boite_quand_elle_vient(vue, fenetre.controle<QLabel>("termine"));
    fenetre.Form1.choisir_trace(trace);
    ASSERT_TRUE(vue.has_value());
    EXPECT_EQ(vue->texte,
              qt("Fichier GPX mal formé.\n" + trace + " : fichier GPX mal formé (ligne 6)"));
    EXPECT_EQ(vue->icone, QMessageBox::Critical);
    EXPECT_EQ(fenetre.selection.chemin_PCX5, trace);
    EXPECT_TRUE(fenetre.selection.choisi_PCX5);
    EXPECT_EQ(fenetre.controle<QLineEdit>("choix_PCX5").text(), qt(trace));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cache(); }, delai_attente_ms));
}

// A named pipe is not read before the conversion (reading would wait for a writer, then take
// what the conversion needs): chosen as today, without a preview; a missing track likewise,
// Exporter says what is wrong.
TEST_F(apercu_fenetre, tube_ou_trace_absente_choisis_sans_apercu) {
    dossier_temporaire dossier;
    ASSERT_EQ(mkfifo((dossier / "tube.txt").c_str(), 0600), 0);
    for (const char* nom : {"tube.txt", "absente.txt"}) {
        SCOPED_TRACE(nom);
        fenetre.Form1.choisir_trace(traces_pcx5 + "/route.txt");
        ASSERT_TRUE(QTest::qWaitFor([&] { return montre(); }, delai_attente_ms));
        fenetre.Form1.choisir_trace(dossier / nom);
        EXPECT_EQ(fenetre.selection.chemin_PCX5, dossier / nom);
        EXPECT_TRUE(QTest::qWaitFor([&] { return cache(); }, delai_attente_ms));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// The summary follows the options' row in tab order, reached by Alt+B too.
TEST_F(apercu_fenetre, resume_apres_les_options_et_touche_d_acces) {
    fenetre.Form1.choisir_trace(traces_pcx5 + "/route.txt");
    ASSERT_TRUE(QTest::qWaitFor([&] { return montre(); }, delai_attente_ms));
    // After the options' row, the last of which is the count's box.
    auto& points = fenetre.controle<QWidget>("points");
    points.setFocus();
    QTest::keyClick(&points, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &resume);
    QTest::keyClick(&resume, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &fenetre.controle<QWidget>("PCX5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), &resume);
    EXPECT_EQ(fenetre.controle<QLabel>("etiquette_resume").text(), "&Bilan :");
}

}  // namespace
}  // namespace trelvix::essais
