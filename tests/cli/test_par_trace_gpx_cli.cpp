// One GPX per track, from the real program: --par-trace with a GPX output splits the real
// multi-track files the itinéraires' tests split into GPX documents named as the itinéraires
// are ("-1", "-2" ... before ".gpx"; in a batch the tracks' names made safe), each byte for byte
// its track (name, segments, altitudes, times), the file's waypoints in the first only, each
// valid against the GPX 1.1 schema, each read back into the very itinéraire --par-trace writes
// for its track; thinning and the summary track by track; a second GPX that cannot be written
// leaves the first in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/cli/lancer_cli.h"
#include "tests/cli/schema_gpx.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/nom_du_cas.h"

namespace trelvix::essais {
namespace {

const std::string sources = TRELVIX_SOURCES;
const std::string attendus = sources + "/tests/cli/gpx_attendus/";
const std::string gpx_deux_traces =
    sources + "/tests/conversion/traces_gpx/gpx10_traces_altitudes.gpx";
const std::string pcx5_trois_traces = sources + "/tests/conversion/traces/trois_traces_tn.txt";

std::size_t occurrences(const std::string& texte, std::string_view motif) {
    std::size_t n = 0;
    for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1))
        ++n;
    return n;
}

struct cas_gpx_par_trace {
    const char* nom;
    std::string trace;   // from the sources' root
    std::string sortie;  // the output's name, "NOM.gpx"
    // Each file written and the file of tests/cli/gpx_attendus it must equal.
    std::vector<std::pair<std::string, std::string>> fichiers;
    // Whether every position of the track has 7 decimals: each GPX read back then gives the
    // itinéraire --par-trace writes for its track.
    bool aller_retour;
};

void PrintTo(const cas_gpx_par_trace& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class gpx_par_trace : public testing::TestWithParam<cas_gpx_par_trace> {};

TEST_P(gpx_par_trace, un_gpx_exact_et_valide_par_trace) {
    EXIGER_SCHEMA();
    const cas_gpx_par_trace& cas = GetParam();
    dossier_temporaire dossier;
    const resultat_execution resultat =
        lancer_cli({"-q", "--par-trace", sources + "/" + cas.trace, dossier / cas.sortie});
    EXPECT_EQ(resultat.code, 0) << resultat.erreurs;
    std::set<std::string> ecrits;
    for (const auto& [nom, attendu] : cas.fichiers) {
        SCOPED_TRACE(nom);
        ecrits.insert(nom);
        EXPECT_EQ(lire_fichier(dossier / nom), lire_fichier(attendus + attendu));
        EXPECT_TRUE(valide_gpx11(dossier / nom));
    }
    EXPECT_EQ(dossier.noms(), ecrits);
    if (!cas.aller_retour) return;

    // Each GPX read back: the itinéraire of its track, with its altitudes.
    const std::string itineraire = std::filesystem::path(cas.sortie).stem().string() + ".rdn";
    ASSERT_EQ(
        lancer_cli({"-q", "-a", "--par-trace", sources + "/" + cas.trace, dossier / itineraire})
            .code,
        0);
    for (const auto& [nom, attendu] : cas.fichiers) {
        SCOPED_TRACE(nom);
        const std::string relu = nom + ".rdn";
        ASSERT_EQ(lancer_cli({"-q", "-a", dossier / nom, dossier / relu}).code, 0);
        const std::string par_trace = std::filesystem::path(nom).stem().string() + ".rdn";
        EXPECT_EQ(lire_fichier(dossier / relu), lire_fichier(dossier / par_trace));
    }
}

INSTANTIATE_TEST_SUITE_P(
    traces_reelles, gpx_par_trace,
    testing::Values(
        // Two tracks, the first of two segments; altitudes and times, some missing.
        cas_gpx_par_trace{"gpx_deux_traces",
                          "tests/conversion/traces_gpx/gpx10_traces_altitudes.gpx",
                          "rando.gpx",
                          {{"rando-1.gpx", "par_trace/gpx10_traces_altitudes-1_ecrit.gpx"},
                           {"rando-2.gpx", "par_trace/gpx10_traces_altitudes-2_ecrit.gpx"}},
                          true},
        cas_gpx_par_trace{"pcx5_en_tetes_tn",
                          "tests/conversion/traces/trois_traces_tn.txt",
                          "rando.GPX",
                          {{"rando-1.GPX", "par_trace/trois_traces_tn-1_ecrit.gpx"},
                           {"rando-2.GPX", "par_trace/trois_traces_tn-2_ecrit.gpx"},
                           {"rando-3.GPX", "par_trace/trois_traces_tn-3_ecrit.gpx"}},
                          true},
        // Waypoints and two tracks: the waypoints in the first GPX only.
        cas_gpx_par_trace{"pcx5_points_de_passage_et_deux_traces",
                          "tests/cli/traces_gpx_sortie/points_et_traces.txt",
                          "rando.gpx",
                          {{"rando-1.gpx", "par_trace/points_et_traces-1_ecrit.gpx"},
                           {"rando-2.gpx", "par_trace/points_et_traces-2_ecrit.gpx"}},
                          false},
        // One track, or waypoints only: the plain name, the very bytes of the run without
        // the option.
        cas_gpx_par_trace{"une_seule_trace",
                          "tests/conversion/traces_gpx/garmin_connect.gpx",
                          "rando.gpx",
                          {{"rando.gpx", "garmin_connect_ecrit.gpx"}},
                          false},
        cas_gpx_par_trace{"points_de_passage_seuls",
                          "tests/conversion/traces_gpx/points_de_passage_seuls.gpx",
                          "rando.gpx",
                          {{"rando.gpx", "points_de_passage_seuls_ecrit.gpx"}},
                          false}),
    nom_du_cas);

// --format gpx writes GPX whatever the output's name: the numbers go at its end.
TEST(gpx_par_trace, format_gpx_nom_quelconque) {
    dossier_temporaire dossier;
    const resultat_execution resultat = lancer_cli(
        {"-q", "--format", "gpx", "--par-trace", gpx_deux_traces, dossier / "rando.xml"});
    EXPECT_EQ(resultat.code, 0) << resultat.erreurs;
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"rando.xml-1", "rando.xml-2"}));
    EXPECT_EQ(lire_fichier(dossier / "rando.xml-2"),
              lire_fichier(attendus + "par_trace/gpx10_traces_altitudes-2_ecrit.gpx"));
}

// What is said: the status text, the GPX written, one summary line for each under its name;
// with --points and --ecart each track thinned on its own, each GPX read back the thinned
// itinéraire of its track.
TEST(gpx_par_trace, messages_bilans_et_amincissement) {
    EXIGER_SCHEMA();
    dossier_temporaire dossier;
    const resultat_execution bavard =
        lancer_cli({"-b", "--par-trace", pcx5_trois_traces, dossier / "rando.gpx"});
    EXPECT_EQ(bavard.code, 0);
    EXPECT_EQ(bavard.erreurs,
              "Conversion terminée\n" + pcx5_trois_traces +
                  " : 3 fichiers GPX écrits : rando-1.gpx, rando-2.gpx, rando-3.gpx\n"
                  "rando-1.gpx : 0,47 km ; D+ 139 m ; D- 0 m ; altitude 1 432 à 1 571 m ; 22 "
                  "min ; 4 étapes\n"
                  "rando-2.gpx : 0,46 km ; D+ 0 m ; D- 136 m ; altitude 1 433 à 1 569 m ; 30 "
                  "min ; 3 étapes\n"
                  "rando-3.gpx : 0,02 km ; D+ 5 m ; D- 0 m ; altitude 1 431 à 1 436 m ; 3 min ; "
                  "2 étapes\n");

    for (const std::vector<std::string>& option :
         {std::vector<std::string>{"--points", "2"}, std::vector<std::string>{"--ecart", "5000"}}) {
        SCOPED_TRACE(option.front());
        std::vector<std::string> gpx = {"-q", "-b", "--par-trace"};
        gpx.insert(gpx.end(), option.begin(), option.end());
        std::vector<std::string> itineraire = gpx;
        gpx.insert(gpx.end(), {pcx5_trois_traces, dossier / "mince.gpx"});
        itineraire.insert(itineraire.end(), {"-a", pcx5_trois_traces, dossier / "mince.rdn"});
        const resultat_execution resultat = lancer_cli(gpx);
        EXPECT_EQ(resultat.code, 0);
        ASSERT_EQ(lancer_cli(itineraire).code, 0);
        for (auto [k, lues] : {std::pair{1, 4}, std::pair{2, 3}, std::pair{3, 2}}) {
            const std::string nom = "mince-" + std::to_string(k);
            SCOPED_TRACE(nom);
            const std::string ecrit = lire_fichier(dossier / (nom + ".gpx"));
            EXPECT_EQ(occurrences(ecrit, "<trkpt "), 2u);
            EXPECT_TRUE(valide_gpx11(dossier / (nom + ".gpx")));
            EXPECT_NE(resultat.erreurs.find(nom + ".gpx : "), std::string::npos);
            EXPECT_NE(resultat.erreurs.find(" ; 2 étapes sur " + std::to_string(lues) + "\n"),
                      std::string::npos)
                << resultat.erreurs;
            ASSERT_EQ(lancer_cli({"-q", "-a", dossier / (nom + ".gpx"), dossier / "relu.rdn"}).code,
                      0);
            EXPECT_EQ(lire_fichier(dossier / "relu.rdn"), lire_fichier(dossier / (nom + ".rdn")));
        }
    }
}

// The second GPX cannot be written: the first is whole in its place, the second's path as it
// was, the failure said with its file and the count of what was written; exit code 1. A GPX
// Trelvix wrote is replaced.
TEST(gpx_par_trace, seconde_sortie) {
    struct cas {
        const char* nom;
        std::function<void(const std::string&)> preparer;  // makes the second GPX's path
        std::string message;  // after the path; empty when the run succeeds
    };
    const std::string autre_programme = lire_fichier(gpx_deux_traces);
    const std::string premiere =
        lire_fichier(attendus + "par_trace/gpx10_traces_altitudes-1_ecrit.gpx");
    const std::string seconde_attendue =
        lire_fichier(attendus + "par_trace/gpx10_traces_altitudes-2_ecrit.gpx");
    for (const cas& c : {
             cas{"gpx_d_un_autre_programme",
                 [&](const std::string& p) { ecrire_fichier(p, autre_programme); },
                 " : n'est pas un itinéraire, non remplacé"},
             cas{"disque_plein",
                 [](const std::string& p) { std::filesystem::create_symlink("/dev/full", p); },
                 " : Erreur E/S 112 (disque plein)."},
             cas{"gpx_de_trelvix", [&](const std::string& p) { ecrire_fichier(p, premiere); }, ""},
         }) {
        SCOPED_TRACE(c.nom);
        dossier_temporaire dossier;
        const std::string seconde = dossier / "rando-2.gpx";
        c.preparer(seconde);
        const bool lien = std::filesystem::is_symlink(seconde);
        const std::string avant = lien ? std::string() : lire_fichier(seconde);

        const resultat_execution resultat =
            lancer_cli({"-q", "--par-trace", gpx_deux_traces, dossier / "rando.gpx"});

        EXPECT_EQ(lire_fichier(dossier / "rando-1.gpx"), premiere);
        EXPECT_EQ(dossier.noms(), (std::set<std::string>{"rando-1.gpx", "rando-2.gpx"}));
        if (c.message.empty()) {
            EXPECT_EQ(resultat.code, 0);
            EXPECT_EQ(resultat.erreurs, "");
            EXPECT_EQ(lire_fichier(seconde), seconde_attendue);
            continue;
        }
        EXPECT_EQ(resultat.code, 1);
        EXPECT_EQ(resultat.erreurs, seconde + c.message + "\n" + gpx_deux_traces +
                                        " : 1 fichier GPX sur 2 écrit avant l'échec : "
                                        "rando-1.gpx\n");
        if (!lien) {
            EXPECT_EQ(lire_fichier(seconde), avant);
        }
    }
}

// In a batch with --format gpx, each GPX is named after its track, its bytes those of the
// track's GPX.
TEST(gpx_par_trace, lot_noms_des_traces) {
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier / "sortie");
    const resultat_execution resultat = lancer_cli(
        {"-q", "--par-trace", "--format", "gpx", "-d", dossier / "sortie", gpx_deux_traces});
    EXPECT_EQ(resultat.code, 0) << resultat.erreurs;
    EXPECT_EQ(resultat.erreurs, "");
    EXPECT_EQ(nombre_d_entrees(dossier.chemin() / "sortie"), 2u);
    EXPECT_EQ(lire_fichier(dossier / "sortie/gpx10_traces_altitudes-ACTIVE LOG.gpx"),
              lire_fichier(attendus + "par_trace/gpx10_traces_altitudes-1_ecrit.gpx"));
    EXPECT_EQ(lire_fichier(dossier / "sortie/gpx10_traces_altitudes-Retour & arrivée.gpx"),
              lire_fichier(attendus + "par_trace/gpx10_traces_altitudes-2_ecrit.gpx"));
}

}  // namespace
}  // namespace trelvix::essais
