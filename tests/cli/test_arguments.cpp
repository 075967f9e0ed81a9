// Reading the command line.
#include <gtest/gtest.h>

#include "cli/arguments.h"
#include "tests/commun/nom_du_cas.h"

namespace trelvix::cli {
namespace {

// One command line and the command it must give. The fields after `mode` default to empty, and
// empty is then what the test expects, not a value it ignores.
struct cas_arguments {
    const char* nom;
    std::vector<std::string_view> arguments;
    mode_cli mode;
    std::string entree = "";
    std::string sortie = "";
    std::string dossier = "";
    std::vector<std::string> fichiers = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name when a test fails,
// in place of the object's raw bytes.
void PrintTo(const cas_arguments& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class analyser_arguments : public testing::TestWithParam<cas_arguments> {};

TEST_P(analyser_arguments, donne_la_commande) {
    const cas_arguments& cas = GetParam();
    commande_cli commande = cli::analyser_arguments(cas.arguments);  // not the suite
    EXPECT_EQ(commande.mode, cas.mode);
    EXPECT_EQ(commande.entree, cas.entree);
    EXPECT_EQ(commande.sortie, cas.sortie);
    EXPECT_EQ(commande.dossier, cas.dossier);
    EXPECT_EQ(commande.fichiers, cas.fichiers);
    // A problem text must be present exactly when the mode is invalid: "--version" must leave it
    // empty, and "-v a b" must fill it.
    EXPECT_EQ(commande.probleme.empty(), cas.mode != mode_cli::invalide) << commande.probleme;
}

// Rows fill the fields by position, so a batch row writes two empty strings for the input and
// output before its folder. Refused lines expect empty fields as well: {"-d", "r", "-d", "s", "a"}
// must not leave "r" in `dossier`, nor {"a.txt"} a name in `entree`. Help wins over an unknown
// option wherever it stands, as in {"a.txt", "-x", "-h"}. After "--" even "-d" and "--help" are
// file names.
INSTANTIATE_TEST_SUITE_P(
    lignes, analyser_arguments,
    testing::Values(
        cas_arguments{"deux_fichiers", {"a.txt", "b"}, mode_cli::simple, "a.txt", "b"},
        cas_arguments{"flux_standard", {"-", "-"}, mode_cli::simple, "-", "-"},
        cas_arguments{
            "noms_apres_double_tiret", {"--", "-d", "--help"}, mode_cli::simple, "-d", "--help"},
        cas_arguments{"chemins_gardes_tels_quels",
                      {" a b.txt ", "dossier/sortie.RDN"},
                      mode_cli::simple,
                      " a b.txt ",
                      "dossier/sortie.RDN"},
        cas_arguments{"lot",
                      {"-d", "itineraires", "a.txt", "b.trk"},
                      mode_cli::lot,
                      "",
                      "",
                      "itineraires",
                      {"a.txt", "b.trk"}},
        cas_arguments{"lot_option_apres_les_fichiers",
                      {"a.txt", "-d", "itineraires"},
                      mode_cli::lot,
                      "",
                      "",
                      "itineraires",
                      {"a.txt"}},
        cas_arguments{"lot_fichier_nomme_comme_une_option",
                      {"-d", "r", "--", "-x"},
                      mode_cli::lot,
                      "",
                      "",
                      "r",
                      {"-x"}},
        cas_arguments{"aide", {"--help"}, mode_cli::aide},
        cas_arguments{"aide_courte", {"-h"}, mode_cli::aide},
        cas_arguments{"aide_courte_l_emporte", {"a.txt", "-x", "-h"}, mode_cli::aide},
        cas_arguments{"aide_l_emporte", {"-x", "a", "--help"}, mode_cli::aide},
        cas_arguments{"version", {"--version"}, mode_cli::version},
        cas_arguments{"rien", {}, mode_cli::invalide},
        cas_arguments{"un_fichier", {"a.txt"}, mode_cli::invalide},
        cas_arguments{"trois_fichiers", {"a", "b", "c"}, mode_cli::invalide},
        cas_arguments{"option_inconnue", {"-v", "a", "b"}, mode_cli::invalide},
        cas_arguments{"d_sans_dossier", {"a.txt", "-d"}, mode_cli::invalide},
        cas_arguments{"d_sans_fichier", {"-d", "r"}, mode_cli::invalide},
        cas_arguments{"d_deux_fois", {"-d", "r", "-d", "s", "a"}, mode_cli::invalide},
        cas_arguments{"d_dossier_vide", {"-d", "", "a"}, mode_cli::invalide},
        cas_arguments{"d_entree_standard", {"-d", "r", "a", "-"}, mode_cli::invalide}),
    essais::nom_du_cas);

}  // namespace
}  // namespace trelvix::cli
