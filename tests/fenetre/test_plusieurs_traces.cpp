// What the window does with its options and with several tracks at once, without a window:
// the shared logic both windows run (window/commun).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/commun/dossier_temporaire.h"
#include "tests/fenetre/itineraire_cli.h"
#include "window/commun/conversion_plusieurs.h"
#include "window/commun/filtre_ouverture.h"
#include "window/commun/options_fenetre.h"
#include "window/qt/dialogue_fichier.h"

namespace trelvix::essais {
namespace {

TEST(options_fenetre, ce_que_le_rang_demande) {
    const struct {
        bool altitudes, alleger;
        int points;
        options_fenetre attendues;
    } cas[] = {
        {false, false, 500, {false, 0}},  {true, false, 500, {true, 0}},
        {false, true, 500, {false, 500}}, {true, true, 3, {true, 3}},
        {false, true, 0, {false, 1}},     {false, true, 2'000'000, {false, 1'000'000}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(options_montrees(c.altitudes, c.alleger, c.points), c.attendues)
            << c.altitudes << c.alleger << c.points;
    EXPECT_EQ(options_fenetre{}, (options_fenetre{false, 0}));  // off at each start
}

TEST(options_fenetre, compte_du_texte_de_la_boite) {
    const struct {
        const char* texte;
        int attendu;
    } cas[] = {
        {"500", 500},
        {"1", 1},
        {" 42 ", 42},
        {"0", 1},
        {"1000000", 1000000},
        {"1000001", 1000000},
        {"99999999999999999999", 1000000},
        {"", 77},
        {"-5", 77},
        {"12a", 77},
        {"1 000", 77},
    };
    for (const auto& c : cas) EXPECT_EQ(points_du_texte(c.texte, 77), c.attendu) << c.texte;
}

// Every track first (an itinéraire is one too), then each layout as before, then every file;
// Qt's dialog shows each type as its label with its patterns.
TEST(filtre_ouverture, toutes_les_traces_d_abord_tous_les_fichiers_enfin) {
    EXPECT_EQ(filtre_PCX5(),
              "Toutes les traces|*.txt;*.trk;*.gpx;*.rdn|PCX5 txt|*.txt|PCX5 trk|*.trk|GPX|*.gpx|"
              "IGN Rando|*.rdn|Tous les fichiers|*");
    EXPECT_EQ(filtres_qt(filtre_PCX5()),
              QStringList({"Toutes les traces (*.txt *.trk *.gpx *.rdn)", "PCX5 txt (*.txt)",
                           "PCX5 trk (*.trk)", "GPX (*.gpx)", "IGN Rando (*.rdn)",
                           "Tous les fichiers (*)"}));
}

TEST(plusieurs_traces, question_et_resultat) {
    EXPECT_EQ(question_plusieurs(12),
              "Convertir ces 12 traces en itinéraires, chacun à côté de sa trace ?");
    EXPECT_EQ(texte_resultat({.convertis = 3,
                              .total = 3,
                              .echecs = {},
                              .non_allegees = 0,
                              .derniere_convertie = {}}),
              "Traces converties : 3 sur 3.");
    EXPECT_EQ(texte_resultat({.convertis = 1,
                              .total = 3,
                              .echecs = {"a : x", "b : y"},
                              .non_allegees = 0,
                              .derniere_convertie = {}}),
              "Traces converties : 1 sur 3.\na : x\nb : y");
    EXPECT_EQ(texte_resultat({.convertis = 2,
                              .total = 3,
                              .echecs = {"a : x"},
                              .non_allegees = 2,
                              .derniere_convertie = {}}),
              "Traces converties : 2 sur 3. Sans PROJ, non allégées : 2.\na : x");
}

// Real tracks, each converted beside itself with the options given, as trelvix-cli writes
// them; among them a track whose itinéraire's place holds a file that is no itinéraire, a GPX
// that is not well-formed, a missing track, and two tracks of one name: each failure told with
// its file and reason, the others converted all the same.
TEST(plusieurs_traces, chacune_a_cote_de_sa_trace_et_les_echecs_dits) {
    for (const options_fenetre& options :
         {options_fenetre{}, options_fenetre{true, 0}, options_fenetre{true, 3}}) {
        SCOPED_TRACE(std::to_string(options.altitudes) + " " + std::to_string(options.points));
        dossier_temporaire dossier;
        ecrire_fichier(dossier / "Col.v2.gpx",
                       trace_reelle("traces_gpx/gpx10_traces_altitudes.gpx"));
        ecrire_fichier(dossier / "signes.txt", trace_reelle("traces/degres_signes.txt"));
        ecrire_fichier(dossier / "utm.trk", trace_reelle("traces/utm.txt"));
        ecrire_fichier(dossier / "gardee.txt", trace_reelle("traces/route.txt"));
        ecrire_fichier(dossier / "gardee.rdn", "mes notes\n");
        ecrire_fichier(dossier / "mal.gpx", trace_reelle("traces_gpx/refus_mal_forme.gpx"));
        ecrire_fichier(dossier / "signes.gpx", trace_reelle("traces_gpx/garmin_connect.gpx"));
        const std::vector<std::string> traces = {dossier / "Col.v2.gpx",  dossier / "gardee.txt",
                                                 dossier / "signes.txt",  dossier / "mal.gpx",
                                                 dossier / "absente.txt", dossier / "utm.trk",
                                                 dossier / "signes.gpx"};

        const resultat_plusieurs resultat = convertir_plusieurs(traces, options, "/");

        EXPECT_EQ(resultat.total, 7u);
        EXPECT_EQ(resultat.convertis, 3u);
        EXPECT_EQ(
            resultat.echecs,
            (std::vector<std::string>{
                dossier / "gardee.rdn" + " : n'est pas un itinéraire, non remplacé",
                dossier / "mal.gpx" + " : fichier GPX mal formé (ligne 6)",
                dossier / "absente.txt" + " : fichier introuvable",
                dossier / "signes.gpx" + " : non converti, sa sortie " + (dossier / "signes.rdn") +
                    " est déjà celle de " + (dossier / "signes.txt")}));
        std::vector<std::string> cli;
        if (options.altitudes) cli.push_back("-a");
        if (options.points != 0) {
            cli.push_back("--points");
            cli.push_back(std::to_string(options.points));
        }
        for (const char* nom : {"Col.v2", "signes", "utm"}) {
            SCOPED_TRACE(nom);
            const std::string trace = nom == std::string("utm")      ? "utm.trk"
                                      : nom == std::string("signes") ? "signes.txt"
                                                                     : "Col.v2.gpx";
            EXPECT_EQ(lire_fichier(dossier / (std::string(nom) + ".rdn")),
                      itineraire_du_cli(dossier / trace, cli));
        }
        // Whole or nothing: the file in the way kept, nothing left of the failures.
        EXPECT_EQ(lire_fichier(dossier / "gardee.rdn"), "mes notes\n");
        EXPECT_FALSE(existe(dossier / "mal.rdn"));
        EXPECT_FALSE(existe(dossier / "absente.rdn"));
        EXPECT_EQ(dossier.noms().size(), 10u);
    }
}

}  // namespace
}  // namespace trelvix::essais
