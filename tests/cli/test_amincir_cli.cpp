// Thinning from the real program, on real tracks: --points N writes N steps (every step of a
// shorter track, the ends of every segment whatever N), --ecart M keeps the ends of the
// segments and the steps farther than M from their line; the steps kept are the unthinned
// itinéraire's, byte for byte, in order, under the right count; -b tells "N étapes sur M"; a
// track that fails leaves the earlier itinéraire as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/lancer_cli.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/nom_du_cas.h"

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

}  // namespace
}  // namespace trelvix::essais
