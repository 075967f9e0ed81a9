// The summary of -b/--bilan from the real program, on real tracks: its line byte for byte
// after the status text, alone with -q, one a track in a batch, its threshold set by --seuil;
// the itinéraire the same bytes with it as without it.
//
// The distances were worked out once, apart from the program, with PROJ's own tool on the
// positions as the itinéraires write them:
//     geod +ellps=WGS84 -I +units=m -f %.4f
// gpx10_traces_altitudes.gpx, first segment (the other two hold one step each, the joins
// count nothing): 12.501 + 12.456 = 24.957 m, "0,02 km".
// compegps.txt: 13.129 + 16188451.406 = 16188464.535 m, "16 188,46 km".
// degres_signes.txt: 12.214 + 13.438 + 5359146.994 + 5795388.179 = 11154560.825 m,
// "11 154,56 km".
// The climbs by hand, threshold rule (reference = first altitude; a change of at least S from
// it is counted and moves it):
// gpx10_traces_altitudes.gpx: 7.5, 8.25, none, -3.15, none ("-9999"): 8.25 is 0.75 above,
// -3.15 is 10.65 below: D+ 0, D- 10.65 "11"; altitudes -3.15 to 8.25, "-3 à 8"; times 17:18:33
// to 17:30:00 UTC (the last one at -05:00): 11 min 27 s, "11 min".
// compegps.txt: 161.0, 161.5, 12.0: D- 149; 23 s, "0 min".
// degres_signes.txt: 1235 to 1239 a metre a step: D+ 0 with S = 5; with S = 3, 1238 is counted
// (3) and 1239 is not (1): D+ 3; with S = 1, each metre: D+ 4.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/lancer_cli.h"
#include "tests/commun/avec_chemin.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/nom_du_cas.h"

namespace trelvix::essais {
namespace {

std::string trace_reelle(std::string_view chemin) {
    return lire_fichier(std::string(TRELVIX_SOURCES) + "/tests/conversion/" + std::string(chemin));
}

struct cas_bilan {
    const char* nom;
    const char* trace;  // under tests/conversion
    std::vector<std::string> options;
    std::string bilan;  // after "@ : "
};

void PrintTo(const cas_bilan& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class bilan_cli : public testing::TestWithParam<cas_bilan> {};

// To a file and to standard output (the two writers), with and without -q.
TEST_P(bilan_cli, ligne_exacte_et_itineraire_inchange) {
    const cas_bilan& cas = GetParam();
    const std::string nom = std::filesystem::path(cas.trace).filename().string();
    for (bool sortie_standard : {false, true}) {
        for (bool silencieux : {false, true}) {
            SCOPED_TRACE(testing::Message() << sortie_standard << silencieux);
            dossier_temporaire dossier;
            ecrire_fichier(dossier / nom, trace_reelle(cas.trace));
            const std::string sortie = sortie_standard ? "-" : dossier / "itineraire.rdn";
            // The same run without the summary's options.
            lancement sans_bilan;
            for (std::size_t k = 0; k < cas.options.size(); ++k) {
                if (cas.options[k] == "--seuil")
                    ++k;
                else if (cas.options[k] != "-b" && cas.options[k] != "--bilan")
                    sans_bilan.arguments.push_back(cas.options[k]);
            }
            sans_bilan.arguments.push_back(dossier / nom);
            sans_bilan.arguments.push_back(sortie);
            resultat_execution sans = lancer_cli(sans_bilan);
            const std::string itineraire_sans =
                sortie_standard ? sans.sortie : lire_fichier(dossier / "itineraire.rdn");
            std::filesystem::remove(dossier.chemin() / "itineraire.rdn");

            lancement comment;
            comment.arguments = cas.options;
            if (silencieux) comment.arguments.push_back("-q");
            comment.arguments.push_back(dossier / nom);
            comment.arguments.push_back(sortie);
            resultat_execution avec = lancer_cli(comment);

            EXPECT_EQ(avec.code, 0);
            const std::string ligne = dossier / nom + " : " + cas.bilan + "\n";
            EXPECT_EQ(avec.erreurs, silencieux ? ligne : sans.erreurs + ligne);
            EXPECT_EQ(sortie_standard ? avec.sortie : lire_fichier(dossier / "itineraire.rdn"),
                      itineraire_sans);
            EXPECT_FALSE(itineraire_sans.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    traces_reelles, bilan_cli,
    testing::Values(
        cas_bilan{"gpx10_deux_traces",
                  "traces_gpx/gpx10_traces_altitudes.gpx",
                  {"-b"},
                  "0,02 km ; D+ 0 m ; D- 11 m ; altitude -3 à 8 m ; 11 min ; 5 étapes ; 2 traces "
                  "réunies ; 3 segments réunis"},
        cas_bilan{"gpx10_altitudes_ecrites",
                  "traces_gpx/gpx10_traces_altitudes.gpx",
                  {"-a", "--bilan"},
                  "0,02 km ; D+ 0 m ; D- 11 m ; altitude -3 à 8 m ; 11 min ; 5 étapes ; 2 traces "
                  "réunies ; 3 segments réunis"},
        cas_bilan{"compegps",
                  "traces/compegps.txt",
                  {"--bilan"},
                  "16 188,46 km ; D+ 0 m ; D- 149 m ; altitude 12 à 162 m ; 0 min ; 3 étapes"},
        cas_bilan{"pcx5_degres_signes",
                  "traces/degres_signes.txt",
                  {"-b"},
                  "11 154,56 km ; D+ 0 m ; D- 0 m ; altitude 1 235 à 1 239 m ; 4 min ; 5 étapes"},
        cas_bilan{"seuil_3",
                  "traces/degres_signes.txt",
                  {"-b", "--seuil", "3"},
                  "11 154,56 km ; D+ 3 m ; D- 0 m ; altitude 1 235 à 1 239 m ; 4 min ; 5 étapes"},
        cas_bilan{"seuil_1_avant_b",
                  "traces/degres_signes.txt",
                  {"--seuil", "1", "-b"},
                  "11 154,56 km ; D+ 4 m ; D- 0 m ; altitude 1 235 à 1 239 m ; 4 min ; 5 étapes"},
        cas_bilan{"seuil_decimal",
                  "traces/compegps.txt",
                  {"-b", "--seuil", "0.5"},
                  "16 188,46 km ; D+ 1 m ; D- 150 m ; altitude 12 à 162 m ; 0 min ; 3 étapes"},
        // A line copied as it stood is a step without a number: no distance.
        cas_bilan{"positions_non_reconnues",
                  "../../fuzz/corpus/balisage.txt",
                  {"-b"},
                  "0,00 km ; 3 étapes"}),
    nom_du_cas);

// A line copied as it stood among real ones counts as a step and adds no distance: the next
// leg starts from the position before it (5359146.994 + 12.214 + 13.438 m); its altitude is
// the track's (1300: D+ 65, D- 63).
TEST(bilan_cli, ligne_recopiee_sans_distance) {
    const std::string reelle = trace_reelle("traces/degres_signes.txt");
    std::size_t troisieme = 0;
    for (int n = 0; n < 3; ++n) troisieme = reelle.find("\nT  ", troisieme + 1);
    std::string trace = reelle;
    trace.insert(troisieme + 1, "T  N\"<!-- E--> 07-SEP-05 10:00:36 1300\r\n");
    trace.erase(trace.rfind("\nT  ") + 1);
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.txt", trace);
    resultat_execution resultat =
        lancer_cli({"-q", "-b", dossier / "trace.txt", dossier / "itineraire.rdn"});
    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(resultat.erreurs, avec_chemin("@/trace.txt : 5 359,17 km ; D+ 65 m ; D- 63 m ; "
                                            "altitude 1 235 à 1 300 m ; 3 min ; 5 étapes\n",
                                            dossier.chemin().string()));
}

// Without -b, --seuil alone changes nothing: no summary.
TEST(bilan_cli, seuil_sans_bilan_ne_dit_rien_de_plus) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.txt", trace_reelle("traces/degres_signes.txt"));
    resultat_execution resultat =
        lancer_cli({"--seuil", "2", dossier / "trace.txt", dossier / "itineraire.rdn"});
    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(resultat.erreurs, "Conversion terminée\n");
}

// A batch: one line a track, named as the batch names it, after its own messages; a track that
// fails has none; with -q, the summaries alone.
TEST(bilan_cli, une_ligne_par_trace_en_lot) {
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier.chemin() / "itineraires");
    ecrire_fichier(dossier / "a.gpx", trace_reelle("traces_gpx/gpx10_traces_altitudes.gpx"));
    ecrire_fichier(dossier / "b.txt", trace_reelle("traces/compegps.txt"));
    const std::string bilan_a =
        "@/a.gpx : 0,02 km ; D+ 0 m ; D- 11 m ; altitude -3 à 8 m ; 11 min ; 5 étapes ; 2 "
        "traces réunies ; 3 segments réunis\n";
    const std::string bilan_b =
        "@/b.txt : 16 188,46 km ; D+ 0 m ; D- 149 m ; altitude 12 à 162 m ; 0 min ; 3 étapes\n";

    resultat_execution lot = lancer_cli({"-b", "-d", dossier / "itineraires", dossier / "a.gpx",
                                         dossier / "absente.txt", dossier / "b.txt"});
    EXPECT_EQ(lot.code, 1);
    EXPECT_EQ(lot.erreurs, avec_chemin(bilan_a + "@/absente.txt : Fichier introuvable.\n" +
                                           bilan_b + "Fichiers convertis : 2 sur 3.\n",
                                       dossier.chemin().string()));

    resultat_execution silencieux = lancer_cli(
        {"-q", "--bilan", "-d", dossier / "itineraires", dossier / "a.gpx", dossier / "b.txt"});
    EXPECT_EQ(silencieux.code, 0);
    EXPECT_EQ(silencieux.erreurs, avec_chemin(bilan_a + bilan_b, dossier.chemin().string()));
}

// From standard input, the track is named as its other messages name it.
TEST(bilan_cli, entree_standard) {
    lancement comment;
    comment.arguments = {"-b", "-", "-"};
    comment.entree_standard =
        std::string(TRELVIX_SOURCES) + "/tests/conversion/traces/compegps.txt";
    resultat_execution resultat = lancer_cli(comment);
    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(resultat.erreurs,
              "Conversion terminée\nentrée standard : 16 188,46 km ; D+ 0 m ; D- 149 m ; "
              "altitude 12 à 162 m ; 0 min ; 3 étapes\n");
}

}  // namespace
}  // namespace trelvix::essais
