// The command line's options beyond the paths, from the real program: -a/--altitudes puts
// each step's altitude in the itinéraire, -q keeps quiet on success and not on failure.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/lancer_cli.h"
#include "tests/cli/traces_exemple.h"
#include "tests/commun/avec_chemin.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/commun/nom_du_cas.h"

namespace trelvix::essais {
namespace {

// A receiver's lettered degrees with ALT, one "-9999" (unknown) among them.
constexpr std::string_view trace_alt =
    "H  LATITUDE    LONGITUDE    DATE      TIME     ALT   ;track\r\n"
    "T  N45.1234567 E006.7654321 29-JUN-04 14:00:18 00416\r\n"
    "T  N45.1234568 E006.7654320 29-JUN-04 14:01:18 -9999\r\n"
    "T  S33.4489000 W070.6693000 03-NOV-05 09:00:41 -0012\r\n";

std::string itineraire_alt(bool altitudes) {
    std::string attendu = itineraire_attendu(
        {"45.1234567,+006.7654321", "45.1234568,+006.7654320", "-33.4489000,-070.6693000"});
    if (!altitudes) return attendu;
    auto ajouter = [&](std::size_t etape, std::string_view altitude) {
        std::size_t k = 0;
        for (std::size_t n = 0; n <= etape; ++n) k = attendu.find("</POSITION>\r\n", k) + 13;
        attendu.insert(k, "<ALTITUDE>" + std::string(altitude) + "</ALTITUDE>\r\n");
    };
    ajouter(2, "-12.0");
    ajouter(0, "416.0");
    return attendu;
}

struct cas_options {
    const char* nom;
    std::vector<std::string> options;
    bool altitudes;
    std::string erreurs;
};

void PrintTo(const cas_options& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class options_cli : public testing::TestWithParam<cas_options> {};

// To a file and to standard output (the two writers): the same bytes.
TEST_P(options_cli, ecrit_et_dit_ce_qui_est_demande) {
    for (bool sortie_standard : {false, true}) {
        SCOPED_TRACE(sortie_standard);
        dossier_temporaire dossier;
        ecrire_fichier(dossier / "trace.txt", trace_alt);
        lancement comment;
        comment.arguments = GetParam().options;
        comment.arguments.push_back(dossier / "trace.txt");
        comment.arguments.push_back(sortie_standard ? "-" : dossier / "itineraire.rdn");

        resultat_execution resultat = lancer_cli(comment);

        EXPECT_EQ(resultat.code, 0);
        EXPECT_EQ(resultat.erreurs, GetParam().erreurs);
        EXPECT_EQ(sortie_standard ? resultat.sortie : lire_fichier(dossier / "itineraire.rdn"),
                  itineraire_alt(GetParam().altitudes));
    }
}

INSTANTIATE_TEST_SUITE_P(
    options, options_cli,
    testing::Values(cas_options{"sans_option", {}, false, "Conversion terminée\n"},
                    cas_options{"altitudes_court", {"-a"}, true, "Conversion terminée\n"},
                    cas_options{"altitudes_long", {"--altitudes"}, true, "Conversion terminée\n"},
                    cas_options{"silencieux", {"-q"}, false, ""},
                    cas_options{"les_deux", {"-q", "--altitudes"}, true, ""}),
    nom_du_cas);

// "-a" after "--" is a path, like any argument there.
TEST(options_cli, apres_deux_tirets_un_chemin) {
    dossier_temporaire dossier;
    resultat_execution resultat = lancer_cli({"--", "-a", dossier / "itineraire.rdn"});
    EXPECT_EQ(resultat.code, 1);
    EXPECT_EQ(resultat.erreurs, "-a : Fichier introuvable.\n");
    EXPECT_TRUE(std::filesystem::is_empty(dossier.chemin()));
}

// Quiet: the reader's warnings and the batch's count go unsaid on success; a failure is
// said all the same, with the count that tells it.
TEST(options_cli, silencieux_sauf_en_cas_d_echec) {
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier.chemin() / "itineraires");
    ecrire_fichier(dossier / "illisible.txt", trace_balisage().trace);
    ecrire_fichier(dossier / "bonne.txt", trace_degres_signes().trace);

    resultat_execution seul = lancer_cli({"-q", dossier / "illisible.txt", dossier / "a.rdn"});
    EXPECT_EQ(seul.code, 0);
    EXPECT_EQ(seul.erreurs, "");
    EXPECT_EQ(lire_fichier(dossier / "a.rdn"), trace_balisage().itineraire);

    resultat_execution lot = lancer_cli(
        {"-q", "-d", dossier / "itineraires", dossier / "illisible.txt", dossier / "bonne.txt"});
    EXPECT_EQ(lot.code, 0);
    EXPECT_EQ(lot.erreurs, "");
    EXPECT_EQ(lire_fichier(dossier / "itineraires/bonne.rdn"), trace_degres_signes().itineraire);

    resultat_execution echec = lancer_cli({"-q", dossier / "absente.txt", dossier / "b.rdn"});
    EXPECT_EQ(echec.code, 1);
    EXPECT_EQ(echec.erreurs,
              avec_chemin("@/absente.txt : Fichier introuvable.\n", dossier.chemin().string()));

    resultat_execution lot_echec = lancer_cli(
        {"-q", "-d", dossier / "itineraires", dossier / "absente.txt", dossier / "bonne.txt"});
    EXPECT_EQ(lot_echec.code, 1);
    EXPECT_EQ(lot_echec.erreurs, avec_chemin("@/absente.txt : Fichier introuvable.\n"
                                             "Fichiers convertis : 1 sur 2.\n",
                                             dossier.chemin().string()));
}

}  // namespace
}  // namespace trelvix::essais
