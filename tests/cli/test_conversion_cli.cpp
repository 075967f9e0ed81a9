// One track converted by the real program: files, standard input and output, failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <set>

#include "tests/cli/lancer_cli.h"
#include "tests/cli/traces_exemple.h"
#include "tests/commun/avec_chemin.h"
#include "tests/commun/document_xml.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/commun/nom_du_cas.h"

namespace trelvix::essais {
namespace {

// Expected on standard error, so that standard output can carry the itinéraire alone when "-" is
// given.
constexpr std::string_view statut_termine = "Conversion terminée\n";

// --- Contents: each track, file to file, gives its exact itinéraire. ---

class conversion_cli_table : public testing::TestWithParam<trace_exemple> {};

// Warnings come first and the final status last, and a track that gives warnings still ends with
// code 0. avec_chemin() puts the track's real path, which changes with each temporary folder, into
// the expected warnings.
TEST_P(conversion_cli_table, ecrit_l_itineraire_exact_et_bien_forme) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.txt", GetParam().trace);

    resultat_execution resultat = lancer_cli({dossier / "trace.txt", dossier / "itineraire.rdn"});

    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(resultat.erreurs, avec_chemin(GetParam().avertissements, dossier / "trace.txt") +
                                    std::string(statut_termine));
    EXPECT_EQ(resultat.sortie, "");
    EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), GetParam().itineraire);
    // The comparison above only shows that the output equals the sample. This one also fails if
    // the sample itself is not well-formed XML.
    EXPECT_TRUE(xml_bien_forme(dossier / "itineraire.rdn"));
}

// Each function returns a track together with its expected warnings and itinéraire, so a new
// sample is covered by adding its call to this list.
INSTANTIATE_TEST_SUITE_P(traces, conversion_cli_table,
                         testing::Values(trace_deux_points(), trace_sans_point(), trace_sud(),
                                         trace_balisage(), trace_degres_signes(), trace_route(),
                                         trace_illisible(), trace_datum_inconnu()),
                         nom_du_cas);

// --- Where the track comes from and the itinéraire goes: files or "-". ---

struct cas_flux {
    const char* nom;
    // True when the program gets "-" in place of the file's name.
    bool entree_standard;
    bool sortie_standard;
};

void PrintTo(const cas_flux& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class flux_standard_cli : public testing::TestWithParam<cas_flux> {};

// The same track goes through all four pairings and must give the same bytes, whether they arrive
// in a file or on standard output.
TEST_P(flux_standard_cli, lit_et_ecrit_ou_on_lui_dit) {
    const cas_flux& cas = GetParam();
    const trace_exemple exemple = trace_deux_points();
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.txt", exemple.trace);
    lancement comment;
    // The redirection is set only when "-" is passed; otherwise the track can reach the program
    // only through its path.
    if (cas.entree_standard) comment.entree_standard = dossier / "trace.txt";
    comment.arguments = {cas.entree_standard ? "-" : dossier / "trace.txt",
                         cas.sortie_standard ? "-" : dossier / "itineraire.rdn"};

    resultat_execution resultat = lancer_cli(comment);

    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(resultat.erreurs, statut_termine);
    if (cas.sortie_standard) {
        // An exact comparison, so a status or warning that slipped into standard output would fail
        // here.
        EXPECT_EQ(resultat.sortie, exemple.itineraire);
        EXPECT_FALSE(existe(dossier / "itineraire.rdn"));
        EXPECT_FALSE(existe(dossier / "-"));
    } else {
        EXPECT_EQ(resultat.sortie, "");
        EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), exemple.itineraire);
    }
    // The input must come out unchanged in every pairing.
    EXPECT_EQ(lire_fichier(dossier / "trace.txt"), exemple.trace);
}

INSTANTIATE_TEST_SUITE_P(flux, flux_standard_cli,
                         testing::Values(cas_flux{"fichier_vers_fichier", false, false},
                                         cas_flux{"entree_standard_vers_fichier", true, false},
                                         cas_flux{"fichier_vers_sortie_standard", false, true},
                                         cas_flux{"entree_vers_sortie_standard", true, true}),
                         nom_du_cas);

// A track read from standard input is named so in what the command line tells.
TEST(conversion_cli, nomme_l_entree_standard_en_avertissement) {
    // This sample is chosen because it gives warnings, and the name of the source appears only in
    // those.
    const trace_exemple exemple = trace_balisage();
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.txt", exemple.trace);
    lancement comment;
    comment.entree_standard = dossier / "trace.txt";
    comment.arguments = {"-", "-"};

    resultat_execution resultat = lancer_cli(comment);

    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(resultat.erreurs,
              avec_chemin(exemple.avertissements, "entrée standard") + std::string(statut_termine));
    EXPECT_EQ(resultat.sortie, exemple.itineraire);
}

// A track's name with control bytes is shown with them as "\xHH" in the warnings.
TEST(conversion_cli, avertissement_sans_octet_de_controle) {
    const trace_exemple exemple = trace_balisage();
    dossier_temporaire dossier;
    // The name holds an escape byte and a line feed. In the literal, "\x1b" ends before "["
    // because that is not a hexadecimal digit.
    const std::string trace = dossier / "t\x1b[2K\n.txt";
    ecrire_fichier(trace, exemple.trace);

    resultat_execution resultat = lancer_cli({trace, dossier / "itineraire.rdn"});

    EXPECT_EQ(resultat.code, 0);
    // The backslashes are doubled, so the expected text holds the four visible characters "\x1B"
    // in place of the single byte, with capital hexadecimal digits. Only the display changes: the
    // file itself is opened under its raw name.
    EXPECT_EQ(resultat.erreurs,
              avec_chemin(exemple.avertissements, dossier / "t\\x1B[2K\\x0A.txt") +
                  std::string(statut_termine));
}

// The output is written at exactly the path given, and an existing file there is replaced.
TEST(conversion_cli, ecrit_au_chemin_exact_et_remplace) {
    const trace_exemple exemple = trace_deux_points();
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.txt", exemple.trace);
    ecrire_fichier(dossier / "itineraire", itineraire_d_avant);

    resultat_execution resultat = lancer_cli({dossier / "trace.txt", dossier / "itineraire"});

    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(lire_fichier(dossier / "itineraire"), exemple.itineraire);
    EXPECT_FALSE(existe(dossier / "itineraire.rdn"));
}

// A file-size limit (ulimit -f, 20 KB) passed by a longer itinéraire: the message of a file too
// large naming the itinéraire, the earlier itinéraire untouched, nothing beside it; not a death by
// SIGXFSZ.
TEST(conversion_cli, limite_de_taille_de_fichier) {
    dossier_temporaire dossier;
    std::string trace;
    for (int i = 0; i < 2000; ++i)
        trace += "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416\r\n";
    ecrire_fichier(dossier / "trace.txt", trace);
    ecrire_fichier(dossier / "itineraire.rdn", itineraire_d_avant);
    lancement comment;
    comment.arguments = {"-c", "ulimit -f 40 && exec \"$0\" \"$@\"", TRELVIX_CLI,
                         dossier / "trace.txt", dossier / "itineraire.rdn"};

    resultat_execution resultat = executer("/bin/sh", comment);

    EXPECT_EQ(resultat.code, 1);
    EXPECT_EQ(resultat.erreurs,
              dossier / "itineraire.rdn" + " : Erreur E/S 223 (fichier trop gros).\n");
    EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_d_avant);
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "trace.txt"}));
}

// --- Failures: the message the error box would show, exit code 1. ---

constexpr std::string_view ancien_itineraire = itineraire_d_avant;

// What the command line says after "Erreur E/S 32".
const std::string explication_32 =
    "fichier utilisé par un autre programme, modifié pendant la lecture, ou sortie identique à "
    "l'entrée";

// Rows name the fields they set and leave the others at their defaults. Designated initialisers
// must follow the order of declaration, so moving a field here means reordering the rows too.
struct cas_echec {
    const char* nom;
    // The arguments; a name that starts with neither "/" nor "-" is taken in the folder.
    std::vector<std::string> arguments;
    std::string entree_standard = "";  // same convention; empty: /dev/null
    std::string sortie_standard = "";  // same convention; empty: captured
    // The expected text without its final line feed, with "@" where the temporary folder's path
    // goes.
    std::string message;
    // Run before the program, in the folder that holds "trace.txt".
    std::function<void(const dossier_temporaire&)> preparer = [](const dossier_temporaire&) {};
    // Afterwards "itineraire.rdn" must not exist, or else (when prepared) keep its old content.
    bool itineraire_absent = true;
};

void PrintTo(const cas_echec& cas, std::ostream* flux) {
    *flux << cas.nom;
}

// "trace.txt" becomes a path in the folder, while "/dev/full", "-" and "--help" stay as they are.
// An empty name must stay empty too, since the test passes `sortie_standard` through here even
// when it is not set.
std::string dans(const dossier_temporaire& dossier, const std::string& nom) {
    return nom.empty() || nom.front() == '-' || nom.front() == '/' ? nom : dossier / nom;
}

// Only the file is read-only. The folder stays writable, so putting a new file over it by renaming
// would still work, and the refusal has to come from the file's own mode.
void itineraire_protege(const dossier_temporaire& dossier) {
    ecrire_fichier(dossier / "itineraire.rdn", ancien_itineraire);
    ::chmod((dossier / "itineraire.rdn").c_str(), 0444);
}

// Serves two rows, one giving the folder as the input and the other as the output.
void creer_sous_dossier(const dossier_temporaire& dossier) {
    std::filesystem::create_directory(dossier.chemin() / "dossier");
}

class echec_cli : public testing::TestWithParam<cas_echec> {};

TEST_P(echec_cli, affiche_le_message_et_sort_en_echec) {
    const cas_echec& cas = GetParam();
    const std::string trace = trace_deux_points().trace;
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.txt", trace);
    // Runs after the track is written and before the arguments are used, so a row can prepare what
    // its names refer to.
    cas.preparer(dossier);
    lancement comment;
    for (const std::string& argument : cas.arguments)
        comment.arguments.push_back(dans(dossier, argument));
    if (!cas.entree_standard.empty()) comment.entree_standard = dans(dossier, cas.entree_standard);
    // Set without a test, unlike the input: an empty name already means that the output is
    // captured.
    comment.sortie_standard = dans(dossier, cas.sortie_standard);

    resultat_execution resultat = lancer_cli(comment);

    EXPECT_EQ(resultat.code, 1);
    // The whole of standard error is compared, so the success status or a second message would
    // fail the test.
    EXPECT_EQ(resultat.erreurs, avec_chemin(cas.message, dossier.chemin().string()) + "\n");
    EXPECT_EQ(resultat.sortie, "");
    // Matters most in the rows whose output is the input, where merely opening the output for
    // writing could already have emptied the track.
    EXPECT_EQ(lire_fichier(dossier / "trace.txt"), trace) << "l'entrée a changé";
    if (cas.itineraire_absent)
        EXPECT_FALSE(existe(dossier / "itineraire.rdn"));
    else
        EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), ancien_itineraire);
}

// The rows with error 32 reach one file in four ways: by the same path twice, by path and standard
// output, by standard input and path, and by both standard streams. Comparing names would catch
// only the first. "/dev/full" accepts being opened and fails on writing, which gives the full
// disk. In the last row "--help" is left as it is by dans(), so its message carries no folder.
INSTANTIATE_TEST_SUITE_P(
    echecs, echec_cli,
    testing::Values(
        cas_echec{.nom = "entree_absente",
                  .arguments = {"absente.txt", "itineraire.rdn"},
                  .message = "@/absente.txt : Fichier introuvable."},
        cas_echec{
            .nom = "dossier_de_sortie_absent",
            .arguments = {"trace.txt", "manque/itineraire.rdn"},
            .message = "@/manque/itineraire.rdn : Nom de fichier incorrect (dossier introuvable)."},
        cas_echec{.nom = "dossier_en_entree",
                  .arguments = {"dossier", "itineraire.rdn"},
                  .message = "@/dossier : Ce n'est pas un fichier.",
                  .preparer = creer_sous_dossier},
        cas_echec{.nom = "dossier_en_sortie",
                  .arguments = {"trace.txt", "dossier"},
                  .message = "@/dossier : Accès au fichier refusé.",
                  .preparer = creer_sous_dossier},
        cas_echec{.nom = "sortie_en_lecture_seule",
                  .arguments = {"trace.txt", "itineraire.rdn"},
                  .message = "@/itineraire.rdn : Accès au fichier refusé.",
                  .preparer = itineraire_protege,
                  .itineraire_absent = false},
        cas_echec{.nom = "sortie_est_l_entree",
                  .arguments = {"trace.txt", "trace.txt"},
                  .message = "@/trace.txt : Erreur E/S 32 (" + explication_32 + ")."},
        cas_echec{.nom = "disque_plein",
                  .arguments = {"trace.txt", "/dev/full"},
                  .message = "/dev/full : Erreur E/S 112 (disque plein)."},
        cas_echec{.nom = "sortie_standard_pleine",
                  .arguments = {"trace.txt", "-"},
                  .sortie_standard = "/dev/full",
                  .message = "sortie standard : Erreur E/S 112 (disque plein)."},
        cas_echec{.nom = "sortie_standard_est_l_entree",
                  .arguments = {"trace.txt", "-"},
                  .sortie_standard = "trace.txt",
                  .message = "sortie standard : Erreur E/S 32 (" + explication_32 + ")."},
        cas_echec{.nom = "entree_standard_ecrite_par_son_chemin",
                  .arguments = {"-", "trace.txt"},
                  .entree_standard = "trace.txt",
                  .message = "@/trace.txt : Erreur E/S 32 (" + explication_32 + ")."},
        cas_echec{.nom = "entree_et_sortie_standard_sur_le_meme_fichier",
                  .arguments = {"-", "-"},
                  .entree_standard = "trace.txt",
                  .sortie_standard = "trace.txt",
                  .message = "sortie standard : Erreur E/S 32 (" + explication_32 + ")."},
        cas_echec{.nom = "apres_double_tiret_un_nom_d_option_est_un_fichier",
                  .arguments = {"--", "--help", "itineraire.rdn"},
                  .message = "--help : Fichier introuvable."}),
    nom_du_cas);

}  // namespace
}  // namespace trelvix::essais
