// The command line itself: usage errors, help and version, from the real program.
#include <gtest/gtest.h>

#include "tests/cli/lancer_cli.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/nom_du_cas.h"

namespace trelvix::essais {
namespace {

// The opening both tables look for: after the problem line on standard error when the arguments
// are refused, and at the very start of standard output when help is asked for.
constexpr std::string_view debut_usage =
    "Utilisation : trelvix-cli ENTREE SORTIE\n"
    "              trelvix-cli -d DOSSIER FICHIER...\n";

// One refused command line. An argument that starts with "@" stands for a path in the test's own
// folder; `probleme` is the text expected after "trelvix-cli : " on the first line.
struct cas_usage {
    const char* nom;
    std::vector<std::string> arguments;
    std::string probleme;
};

// GoogleTest finds this by the type's namespace when it prints a parameter; without it a failure
// would show the struct as raw bytes.
void PrintTo(const cas_usage& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class usage_cli : public testing::TestWithParam<cas_usage> {};

TEST_P(usage_cli, refuse_avec_l_usage_et_le_code_2) {
    dossier_temporaire dossier;
    lancement comment;
    // A copy, because GetParam() is const and the loop below rewrites the marks in place. "@a.txt"
    // becomes a.txt inside the folder and "@" alone the folder's own path with a trailing slash,
    // while arguments such as "" and "-" go through unchanged.
    comment.arguments = GetParam().arguments;
    // Any file the program would wrongly write lands in the empty folder.
    for (std::string& argument : comment.arguments)
        if (argument.starts_with("@")) argument = dossier / argument.substr(1);

    resultat_execution resultat = lancer_cli(comment);

    EXPECT_EQ(resultat.code, 2);
    EXPECT_EQ(resultat.sortie, "");
    // The whole text is compared, not searched, so one extra line fails the test. The row with
    // control bytes depends on this: a raw line feed in the option would add a line here.
    EXPECT_EQ(resultat.erreurs, "trelvix-cli : " + GetParam().probleme + "\n" +
                                    std::string(debut_usage) +
                                    "Pour en savoir plus : trelvix-cli --help\n");
    // The folder was created for this test alone, so an entry in it can only come from the run
    // above.
    EXPECT_TRUE(std::filesystem::is_empty(dossier.chemin()));
}

INSTANTIATE_TEST_SUITE_P(
    usages, usage_cli,
    testing::Values(
        cas_usage{"sans_argument", {}, "il faut un fichier d'entrée et un fichier de sortie"},
        cas_usage{
            "un_seul_fichier", {"@a.txt"}, "il faut un fichier d'entrée et un fichier de sortie"},
        cas_usage{"trois_fichiers", {"/dev/null", "@b.rdn", "@c.rdn"}, "trop d'arguments"},
        cas_usage{"option_inconnue", {"-x", "/dev/null", "@b.rdn"}, "option inconnue : -x"},
        cas_usage{"option_longue_inconnue", {"--dossier", "@d"}, "option inconnue : --dossier"},
        // An option cannot add a line of its own, nor drive the terminal (ESC, then CSI in
        // UTF-8).
        cas_usage{"option_avec_des_octets_de_controle",
                  {"-x\nFichiers convertis : 9 sur 9.\x1b[31m\xc2\x9b"
                   "2K",
                   "@y"},
                  "option inconnue : -x\\x0AFichiers convertis : 9 sur 9.\\x1B[31m\\xC2\\x9B2K"},
        cas_usage{"dossier_sans_valeur", {"-d"}, "l'option -d attend un dossier"},
        cas_usage{"lot_sans_fichier", {"-d", "@"}, "aucun fichier à convertir"},
        cas_usage{"lot_dossier_vide", {"-d", "", "/dev/null"}, "le dossier de -d est vide"},
        cas_usage{"lot_depuis_l_entree_standard",
                  {"-d", "@", "-"},
                  "l'entrée standard ne peut pas être convertie en lot"},
        cas_usage{"seuil_sans_valeur",
                  {"@a.txt", "@b.rdn", "--seuil"},
                  "l'option --seuil attend un nombre de mètres"},
        cas_usage{"seuil_nul",
                  {"-b", "--seuil", "0", "/dev/null", "@b.rdn"},
                  "seuil invalide : 0 (un nombre de mètres positif, comme 5 ou 2.5)"},
        cas_usage{"seuil_negatif",
                  {"--seuil", "-2", "-b", "/dev/null", "@b.rdn"},
                  "seuil invalide : -2 (un nombre de mètres positif, comme 5 ou 2.5)"},
        cas_usage{"seuil_virgule",
                  {"--seuil", "2,5", "/dev/null", "@b.rdn"},
                  "seuil invalide : 2,5 (un nombre de mètres positif, comme 5 ou 2.5)"},
        cas_usage{"seuil_mot",
                  {"--seuil", "inf", "-d", "@", "/dev/null"},
                  "seuil invalide : inf (un nombre de mètres positif, comme 5 ou 2.5)"},
        cas_usage{"seuil_suivi_d_autre_chose",
                  {"--seuil", "5m", "/dev/null", "@b.rdn"},
                  "seuil invalide : 5m (un nombre de mètres positif, comme 5 ou 2.5)"},
        cas_usage{"points_sans_valeur",
                  {"@a.txt", "@b.rdn", "--points"},
                  "l'option --points attend un nombre d'étapes"},
        cas_usage{"points_nul",
                  {"--points", "0", "/dev/null", "@b.rdn"},
                  "nombre d'étapes invalide : 0 (un entier positif, comme 500)"},
        cas_usage{"points_negatif",
                  {"--points", "-5", "/dev/null", "@b.rdn"},
                  "nombre d'étapes invalide : -5 (un entier positif, comme 500)"},
        cas_usage{"points_decimal",
                  {"--points", "5.0", "-d", "@", "/dev/null"},
                  "nombre d'étapes invalide : 5.0 (un entier positif, comme 500)"},
        cas_usage{"points_signe",
                  {"--points", "+5", "/dev/null", "@b.rdn"},
                  "nombre d'étapes invalide : +5 (un entier positif, comme 500)"},
        cas_usage{"points_trop_grand",
                  {"--points", "99999999999999999999999", "/dev/null", "@b.rdn"},
                  "nombre d'étapes invalide : 99999999999999999999999 (un entier positif, "
                  "comme 500)"},
        cas_usage{"ecart_sans_valeur",
                  {"@a.txt", "@b.rdn", "--ecart"},
                  "l'option --ecart attend un nombre de mètres"},
        cas_usage{"ecart_nul",
                  {"--ecart", "0", "/dev/null", "@b.rdn"},
                  "écart invalide : 0 (un nombre de mètres positif, comme 5 ou 2.5)"},
        cas_usage{"ecart_virgule",
                  {"--ecart", "2,5", "/dev/null", "@b.rdn"},
                  "écart invalide : 2,5 (un nombre de mètres positif, comme 5 ou 2.5)"},
        cas_usage{"ecart_mot",
                  {"--ecart", "nan", "/dev/null", "@b.rdn"},
                  "écart invalide : nan (un nombre de mètres positif, comme 5 ou 2.5)"},
        cas_usage{"points_et_ecart",
                  {"--points", "5", "--ecart", "2", "/dev/null", "@b.rdn"},
                  "les options --points et --ecart ne vont pas ensemble"},
        cas_usage{"dossier_deux_fois",
                  {"-d", "@", "-d", "@", "/dev/null"},
                  "l'option -d est donnée deux fois"}),
    nom_du_cas);

// One command line that prints information instead of converting. When `sortie_standard` names a
// file, nothing is captured and `debut_sortie` has to stay empty.
struct cas_information {
    const char* nom;
    std::vector<std::string> arguments;
    std::string sortie_standard;  // empty: captured
    int code;
    std::string debut_sortie;
};

void PrintTo(const cas_information& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class information_cli_table : public testing::TestWithParam<cas_information> {};

TEST_P(information_cli_table, affiche_sur_la_sortie_standard) {
    const cas_information& cas = GetParam();
    lancement comment;
    comment.arguments = cas.arguments;
    comment.sortie_standard = cas.sortie_standard;

    resultat_execution resultat = lancer_cli(comment);

    EXPECT_EQ(resultat.code, cas.code);
    EXPECT_EQ(resultat.erreurs, "");
    // Only the beginning is compared, so the rest of the help can change without touching the
    // table. With output sent to /dev/full the captured text is empty and so is the prefix: that
    // row really checks the exit code and the silence on standard error.
    EXPECT_TRUE(resultat.sortie.starts_with(cas.debut_sortie)) << resultat.sortie;
}

// Help wins wherever it stands: between two file names, or after the unknown option "-x" that
// would otherwise give code 2. /dev/full opens normally and then fails writes as a full disk does,
// so help that could not be written must end with code 1.
INSTANTIATE_TEST_SUITE_P(
    informations, information_cli_table,
    testing::Values(
        cas_information{"aide", {"--help"}, "", 0, std::string(debut_usage)},
        cas_information{"aide_courte", {"-h"}, "", 0, std::string(debut_usage)},
        cas_information{"aide_parmi_des_fichiers",
                        {"a.txt", "--help", "b.rdn"},
                        "",
                        0,
                        std::string(debut_usage)},
        cas_information{
            "aide_avec_une_erreur_d_usage", {"-x", "--help"}, "", 0, std::string(debut_usage)},
        cas_information{"aide_sur_un_disque_plein", {"--help"}, "/dev/full", 1, ""}),
    nom_du_cas);

// TRELVIX_VERSION_ATTENDUE has to be a string literal, since it is joined to its neighbours at
// compile time. Comparing the whole output rules out a second line.
TEST(information_cli, version_sur_une_seule_ligne) {
    EXPECT_EQ(lancer_cli({"--version"}).sortie, "trelvix-cli " TRELVIX_VERSION_ATTENDUE "\n");
}

TEST(information_cli, aide_decrit_formes_et_codes_de_sortie) {
    std::string aide = lancer_cli({"--help"}).sortie;
    // EXPECT rather than ASSERT, so one run reports every missing piece. The search for "route"
    // after the loop is by substring and also catches longer words such as "routes".
    for (std::string_view attendu :
         {"-d DOSSIER", "« - »", "-h, --help", "--version", "Codes de sortie", "itinéraire"})
        EXPECT_NE(aide.find(attendu), std::string::npos) << attendu;
    // The help page's word for the file written: "itinéraire", never "route".
    EXPECT_EQ(aide.find("route"), std::string::npos);
}

// Every line of the help fits in 79 columns: no terminal or console wraps it.
TEST(information_cli, aide_tient_en_79_colonnes) {
    const std::string aide = lancer_cli({"--help"}).sortie;
    // An empty text would skip the loop below and pass without checking a single line.
    ASSERT_FALSE(aide.empty());
    std::size_t debut = 0;
    while (debut < aide.size()) {
        // The last line may lack its line feed: `fin` is then npos, and the line runs to the end
        // of the text.
        const std::size_t fin = aide.find('\n', debut);
        const std::string_view ligne(aide.data() + debut,
                                     (fin == std::string::npos ? aide.size() : fin) - debut);
        // Columns are counted as UTF-8 characters, not bytes: continuation bytes (binary 10xxxxxx)
        // are skipped. "é" is C3 A9, so C3 counts and A9 does not, giving one column.
        std::size_t colonnes = 0;
        for (char c : ligne)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++colonnes;
        EXPECT_LE(colonnes, 79u) << ligne;
        // Stepping past the line feed moves `debut` forward even on an empty line, so the loop
        // ends.
        debut = fin == std::string::npos ? aide.size() : fin + 1;
    }
}

}  // namespace
}  // namespace trelvix::essais
