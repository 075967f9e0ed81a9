// Thinning from the real program, on real tracks: --points N writes N steps (every step of a
// shorter track, the ends of every segment whatever N), --ecart M keeps the ends of the
// segments and the steps farther than M from their line; the steps kept are the unthinned
// itinéraire's, byte for byte, in order, under the right count; -b tells "N étapes sur M"; a
// track that fails leaves the earlier itinéraire as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "tests/cli/lancer_cli.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/nom_du_cas.h"

extern char** environ;

namespace trelvix::essais {
namespace {

std::string chemin_reel(std::string_view chemin) {
    return std::string(TRELVIX_SOURCES) + "/tests/conversion/" + std::string(chemin);
}

// An itinéraire cut at its steps: what comes before them, each ETAPE block, what follows.
struct itineraire_decoupe {
    std::string debut;
    std::vector<std::string> etapes;
    std::string fin;
};

itineraire_decoupe decouper(const std::string& itineraire) {
    itineraire_decoupe decoupe;
    std::size_t debut = itineraire.find("<ETAPE>");
    decoupe.debut = itineraire.substr(0, debut);
    while (debut != std::string::npos) {
        const std::string fin_etape = "</ETAPE>\r\n";
        std::size_t fin = itineraire.find(fin_etape, debut) + fin_etape.size();
        decoupe.etapes.push_back(itineraire.substr(debut, fin - debut));
        std::size_t suivante = itineraire.find("<ETAPE>", fin);
        if (suivante == std::string::npos) decoupe.fin = itineraire.substr(fin);
        debut = suivante;
    }
    return decoupe;
}

std::string nb_etapes(const std::string& debut) {
    std::size_t ouvre = debut.find("<NB_ETAPES>") + std::string_view("<NB_ETAPES>").size();
    return debut.substr(ouvre, debut.find("</NB_ETAPES>") - ouvre);
}

struct cas_amincir {
    const char* nom;
    const char* trace;                 // under tests/conversion
    std::vector<std::string> options;  // the thinning's, with -a or not
    std::vector<std::size_t> gardees;  // the indices of the steps kept
};

void PrintTo(const cas_amincir& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class amincir_cli : public testing::TestWithParam<cas_amincir> {};

// To a file and to standard output: the steps kept, as the unthinned run writes them.
TEST_P(amincir_cli, sous_suite_des_etapes) {
    const cas_amincir& cas = GetParam();
    for (bool sortie_standard : {false, true}) {
        SCOPED_TRACE(sortie_standard);
        dossier_temporaire dossier;
        const std::string sortie = sortie_standard ? "-" : dossier / "itineraire.rdn";
        auto lancer = [&](std::vector<std::string> arguments) {
            arguments.push_back(chemin_reel(cas.trace));
            arguments.push_back(sortie);
            resultat_execution resultat = lancer_cli(arguments);
            EXPECT_EQ(resultat.code, 0) << resultat.erreurs;
            return sortie_standard ? resultat.sortie : lire_fichier(dossier / "itineraire.rdn");
        };
        std::vector<std::string> sans_amincir;
        for (std::size_t k = 0; k < cas.options.size(); ++k) {
            if (cas.options[k] == "--points" || cas.options[k] == "--ecart")
                ++k;
            else
                sans_amincir.push_back(cas.options[k]);
        }
        const itineraire_decoupe entier = decouper(lancer(sans_amincir));
        const itineraire_decoupe aminci = decouper(lancer(cas.options));

        std::vector<std::string> attendues;
        for (std::size_t i : cas.gardees) attendues.push_back(entier.etapes.at(i));
        EXPECT_EQ(aminci.etapes, attendues);
        EXPECT_EQ(nb_etapes(aminci.debut), std::to_string(cas.gardees.size()));
        EXPECT_EQ(aminci.debut.substr(0, aminci.debut.find("<NB_ETAPES>")),
                  entier.debut.substr(0, entier.debut.find("<NB_ETAPES>")));
        EXPECT_EQ(aminci.fin, entier.fin);
        ASSERT_FALSE(entier.etapes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    traces_reelles, amincir_cli,
    testing::Values(
        // One segment of five: the ends first, then the farthest (the fourth, at 0° 0°).
        cas_amincir{
            "pcx5_trois_sur_cinq", "traces/degres_signes.txt", {"--points", "3"}, {0, 3, 4}},
        cas_amincir{"pcx5_deux_sur_cinq", "traces/utm.txt", {"--points", "2"}, {0, 4}},
        cas_amincir{"pcx5_toutes_quand_moins",
                    "traces/degres_minutes.txt",
                    {"--points", "500"},
                    {0, 1, 2, 3, 4}},
        cas_amincir{"altitudes_gardees", "traces/compegps.txt", {"-a", "--points", "2"}, {0, 2}},
        // Three segments (3 steps, 1, 1): their ends are never dropped, whatever N.
        cas_amincir{"gpx_extremites_des_segments",
                    "traces_gpx/gpx10_traces_altitudes.gpx",
                    {"--points", "1", "-a"},
                    {0, 2, 3, 4}},
        cas_amincir{"gpx_une_trace", "traces_gpx/garmin_connect.gpx", {"--points", "2"}, {0, 2}},
        cas_amincir{"ecart_immense_extremites",
                    "traces/degres_signes.txt",
                    {"--ecart", "100000000"},
                    {0, 4}},
        cas_amincir{"ecart_minuscule_tout",
                    "traces/degres_signes.txt",
                    {"--ecart", "0.001"},
                    {0, 1, 2, 3, 4}},
        cas_amincir{"ecart_gpx_segments",
                    "traces_gpx/gpx10_traces_altitudes.gpx",
                    {"--ecart", "1000"},
                    {0, 2, 3, 4}}),
    nom_du_cas);

// The summary tells how many steps were kept of how many read.
TEST(amincir_cli, bilan_dit_combien_sur_combien) {
    dossier_temporaire dossier;
    resultat_execution resultat =
        lancer_cli({"-q", "-b", "--points", "3", chemin_reel("traces/degres_signes.txt"),
                    dossier / "itineraire.rdn"});
    EXPECT_EQ(resultat.code, 0);
    EXPECT_NE(resultat.erreurs.find(" ; 3 étapes sur 5\n"), std::string::npos) << resultat.erreurs;
}

// A track that cannot be read, missing or broken after its first points, leaves the itinéraire
// already there untouched.
TEST(amincir_cli, echec_laisse_l_itineraire) {
    dossier_temporaire dossier;
    ASSERT_EQ(
        lancer_cli({chemin_reel("traces/degres_signes.txt"), dossier / "itineraire.rdn"}).code, 0);
    const std::string ancien = lire_fichier(dossier / "itineraire.rdn");
    for (const std::string& trace :
         {dossier / "absente.txt", chemin_reel("traces_gpx/refus_mal_forme.gpx")}) {
        for (const std::string& option : {std::string("--points"), std::string("--ecart")}) {
            SCOPED_TRACE(trace + " " + option);
            resultat_execution resultat =
                lancer_cli({option, "5", trace, dossier / "itineraire.rdn"});
            EXPECT_EQ(resultat.code, 1);
            EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), ancien);
        }
    }
}

// The peak resident memory of one run of the program, in bytes: its own, from wait4.
std::size_t pic_memoire(const std::vector<std::string>& arguments, const std::string& entree) {
    std::vector<std::string> commande{TRELVIX_CLI};
    commande.insert(commande.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& mot : commande) argv.push_back(mot.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 0, entree.c_str(), O_RDONLY, 0);
    pid_t processus = 0;
    const int echec = ::posix_spawn(&processus, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (echec != 0) return 0;
    int etat = 0;
    struct rusage ressources {};
    if (::wait4(processus, &etat, 0, &ressources) != processus || !WIFEXITED(etat) ||
        WEXITSTATUS(etat) != 0)
        return 0;
    return static_cast<std::size_t>(ressources.ru_maxrss) * 1024;
}

// A million steps of a walk thinned both ways hold at most 48 bytes a step more than the plain
// conversion: a track file is read a second time for the steps kept rather than kept whole. From
// standard input, which cannot be read again, it is kept whole (40 bytes more a step); the
// itinéraire is the same.
TEST(amincir_cli, quarante_huit_octets_par_etape) {
    constexpr std::size_t n = 1'000'000;
    dossier_temporaire dossier;
    {
        std::ofstream trace(dossier / "marche.txt", std::ios::binary);
        trace << "H  LATITUDE    LONGITUDE    DATE      TIME     ALT\r\n";
        std::minstd_rand hasard(38);
        std::uniform_real_distribution<double> virage(-0.5, 0.5);
        double latitude = 45, longitude = 6, cap = 0;
        char ligne[80];
        for (std::size_t i = 0; i < n; ++i) {
            cap += virage(hasard);
            latitude += 1e-5 * std::cos(cap);
            longitude += 1.4e-5 * std::sin(cap);
            std::snprintf(ligne, sizeof ligne, "T  N%010.7f E%011.7f 29-JUN-04 14:02:18 %05zu\r\n",
                          latitude, longitude, 416 + i % 1000);
            trace << ligne;
        }
    }
    const std::string trace = dossier / "marche.txt", sortie = dossier / "marche.rdn";
    const std::size_t simple = pic_memoire({trace, sortie}, "/dev/null");
    ASSERT_GT(simple, 0u);
    for (const std::vector<std::string>& option :
         {std::vector<std::string>{"--points", "1000"}, std::vector<std::string>{"--ecart", "2"}}) {
        SCOPED_TRACE(option[0]);
        std::vector<std::string> arguments = option;
        arguments.insert(arguments.end(), {trace, sortie});
        const std::size_t aminci = pic_memoire(arguments, "/dev/null");
        ASSERT_GT(aminci, 0u);
        std::printf("%s: %.1f bytes a step more than the plain run\n", option[0].c_str(),
                    static_cast<double>(aminci - std::min(aminci, simple)) / n);
        EXPECT_LE(aminci, simple + 48 * n);
        const std::string fichier = lire_fichier(sortie);
        arguments.end()[-2] = "-";
        EXPECT_GT(pic_memoire(arguments, trace), aminci + 30 * n);
        EXPECT_EQ(lire_fichier(sortie), fichier);
    }
}

}  // namespace
}  // namespace trelvix::essais
