#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <string_view>
#include <vector>

#include "tests/commun/dossier_courant.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/execution_programme.h"
#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/pilote_dialogue.h"
#include "tests/fenetre/texte_qt.h"
#include "window/commun/arguments_fenetre.h"

namespace trelvix::essais {
namespace {

using mode = commande_fenetre::mode;

TEST(arguments_fenetre, ce_que_la_ligne_de_commande_demande) {
    const struct {
        std::vector<std::string_view> arguments;
        mode quoi;
        std::vector<std::string> traces;
        const char* probleme;
    } cas[] = {
        {{}, mode::fenetre, {}, ""},
        {{"trace.txt"}, mode::fenetre, {"trace.txt"}, ""},
        {{"/traces/Col de la Croix.trk"}, mode::fenetre, {"/traces/Col de la Croix.trk"}, ""},
        {{"-"}, mode::fenetre, {"-"}, ""},
        {{"--", "-h"}, mode::fenetre, {"-h"}, ""},
        // Several tracks, in their order, converted once the person agrees.
        {{"a.txt", "b.gpx", "--", "-c.trk"}, mode::fenetre, {"a.txt", "b.gpx", "-c.trk"}, ""},
        {{"--help"}, mode::aide, {}, ""},
        {{"-h"}, mode::aide, {}, ""},
        {{"trace.txt", "--help"}, mode::aide, {}, ""},
        {{"--version"}, mode::version, {}, ""},
        {{"--version", "--help"}, mode::version, {}, ""},
        {{"-x"}, mode::invalide, {}, "option inconnue"},
        {{"--aide"}, mode::invalide, {}, "option inconnue"},
        {{"a.txt", "-x", "b.txt"}, mode::invalide, {}, "option inconnue"},
        {{""}, mode::invalide, {}, "nom de fichier vide"},
        {{"a.txt", ""}, mode::invalide, {}, "nom de fichier vide"},
    };
    for (const auto& c : cas) {
        std::string titre;
        for (std::string_view argument : c.arguments)
            titre.append("[").append(argument).append("]");
        SCOPED_TRACE(titre);
        const commande_fenetre commande = analyser_arguments_fenetre(c.arguments);
        EXPECT_EQ(commande.quoi, c.quoi);
        EXPECT_EQ(commande.traces, c.traces);
        EXPECT_EQ(commande.probleme, c.probleme);
    }
}

// None of these files is created: a path is completed whether or not it exists, and an absolute
// one comes back unchanged.
TEST(arguments_fenetre, chemin_relatif_pris_dans_le_dossier_courant) {
    dossier_temporaire dossier;
    const dossier_courant ici(dossier.chemin().string());
    EXPECT_EQ(chemin_complet("trace.txt"), dossier / "trace.txt");
    EXPECT_EQ(chemin_complet("sous/trace.trk"), dossier / "sous/trace.trk");
    EXPECT_EQ(chemin_complet("/ailleurs/trace.txt"), "/ailleurs/trace.txt");
}

// The program itself: the help and the version are printed on standard output, in French,
// and a wrong command line is refused with the usage and the code 2, without any display.
TEST(arguments_fenetre, aide_version_et_usage_du_programme) {
    const struct {
        std::vector<std::string> arguments;
        bool sans_affichage;
        int code;
        std::string sortie;
        std::string erreurs;
    } cas[] = {
        {{"--help"}, true, 0, texte_aide_fenetre(), ""},
        {{"-h"}, true, 0, texte_aide_fenetre(), ""},
        {{"--version"}, true, 0, std::string("trelvix ") + TRELVIX_VERSION_ATTENDUE + "\n", ""},
        {{"--inconnue"}, true, 2, "", "trelvix : option inconnue\n" + texte_usage_fenetre()},
        {{"a.txt", ""}, true, 2, "", "trelvix : nom de fichier vide\n" + texte_usage_fenetre()},
        // Qt's own options, with their values, are left to Qt, before and after the program's.
        {{"-platform", "xcb", "--nimporte"},
         true,
         2,
         "",
         "trelvix : option inconnue\n" + texte_usage_fenetre()},
        {{"-display", ":99", "a.txt", "-style=fusion", ""},
         true,
         2,
         "",
         "trelvix : nom de fichier vide\n" + texte_usage_fenetre()},
        {{"--platform", "xcb", "-reverse", "--version"},
         true,
         0,
         std::string("trelvix ") + TRELVIX_VERSION_ATTENDUE + "\n",
         ""},
    };
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    const QByteArray affichage = qgetenv("DISPLAY");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
        if (c.sans_affichage) {
            qunsetenv("QT_QPA_PLATFORM");
            qunsetenv("DISPLAY");
            qunsetenv("WAYLAND_DISPLAY");
        }
        lancement comment;
        comment.arguments = c.arguments;
        const resultat_execution resultat = executer(TRELVIX_FENETRE, comment);
        qputenv("QT_QPA_PLATFORM", plateforme);
        if (!affichage.isEmpty()) qputenv("DISPLAY", affichage);
        EXPECT_EQ(resultat.code, c.code);
        EXPECT_EQ(resultat.sortie, c.sortie);
        // Qt may warn first about the session it finds (no runtime folder ...).
        EXPECT_TRUE(resultat.erreurs.ends_with(c.erreurs)) << resultat.erreurs;
        if (c.erreurs.empty()) {
            EXPECT_EQ(resultat.erreurs, "");
        }
    }
    EXPECT_NE(texte_aide_fenetre().find("Utilisation : trelvix [FICHIER...]"), std::string::npos);
}

// `trelvix FICHIER` starts with the track chosen as the open dialog would have chosen it: the
// state, the field, and the dialog's next opening.
TEST(arguments_fenetre, trace_donnee_au_demarrage_est_choisie) {
    dossier_temporaire dossier;
    const dossier_courant ici(dossier.chemin().string());
    fenetre_essai fenetre;
    fenetre.Form1.choisir_trace(chemin_complet("Col de la Croix.trk"));

    EXPECT_EQ(fenetre.selection.chemin_PCX5, dossier / "Col de la Croix.trk");
    EXPECT_TRUE(fenetre.selection.choisi_PCX5);
    EXPECT_EQ(fenetre.controle<QLineEdit>("choix_PCX5").text(),
              qt(dossier / "Col de la Croix.trk"));
    QString nom_montre;
    // Set up before the click that opens the dialog. The callback fills `nom_montre` through its
    // reference, then cancels, so the checks below also show that cancelling keeps the track
    // chosen at the start.
    quand_dialogue_ouvert([&](QFileDialog& d) {
        nom_montre = nom_affiche(d);
        annuler_par_echap(d);
    });
    QTest::mouseClick(&fenetre.controle<QPushButton>("PCX5"), Qt::LeftButton);
    EXPECT_EQ(nom_montre, "Col de la Croix.trk");
    EXPECT_EQ(fenetre.selection.chemin_PCX5, dossier / "Col de la Croix.trk");
    EXPECT_TRUE(fenetre.selection.choisi_PCX5);
}

}  // namespace
}  // namespace trelvix::essais
