// The routes of a file without track points wait, past their first 16,384 points, in a file of
// the system's temporary folder ($TMPDIR). When that folder cannot take it, the run fails
// cleanly and its message names the folder, neither the track nor the itinéraire: real
// failures, each a row (a missing folder, a file in its place, a folder the user may not
// write in, a file-size limit).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "conversion/lecture/routes_en_attente.h"
#include "tests/cli/lancer_cli.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/commun/nom_du_cas.h"
#include "tests/commun/routes_longues.h"

namespace trelvix::essais {
namespace {

constexpr int nombre_de_points = 2 * routes_en_attente::gardees_en_memoire + 100;

struct cas_dossier_temporaire {
    const char* nom;
    const char* dossier;             // $TMPDIR, in the test's folder
    int limite_ko = 0;               // ulimit -f, in 1024-byte blocks; 0: none
    bool autre_utilisateur = false;  // run as nobody when the test runs as root
    std::string message;             // "@" stands for $TMPDIR; empty: the conversion succeeds
};

void PrintTo(const cas_dossier_temporaire& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class dossier_temporaire_cli : public testing::TestWithParam<cas_dossier_temporaire> {};

TEST_P(dossier_temporaire_cli, nomme_le_dossier) {
    const cas_dossier_temporaire& cas = GetParam();
    const bool en_nobody = cas.autre_utilisateur && ::geteuid() == 0;
    if (en_nobody && ::access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "setpriv absent : impossible de prendre l'identité de nobody";
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "routes.txt", routes_longues(nombre_de_points));
    ecrire_fichier(dossier / "itineraire.rdn", itineraire_d_avant);
    std::filesystem::create_directory(dossier / "tmp");
    std::filesystem::create_directory(dossier / "lecture_seule");
    ::chmod((dossier / "lecture_seule").c_str(), 0555);
    ecrire_fichier(dossier / "fichier", "");
    if (cas.autre_utilisateur) {
        // The track, the itinéraire and their folder are the other user's to use.
        ::chmod(dossier.chemin().c_str(), 0777);
        ::chmod((dossier / "itineraire.rdn").c_str(), 0666);
    }
    const std::string tmpdir = dossier / cas.dossier;
    const std::set<std::string> avant = dossier.noms();

    lancement comment;
    comment.arguments = {"-c",
                         "[ \"$1\" -eq 0 ] || ulimit -f \"$1\"; TMPDIR=$2; export TMPDIR; "
                         "shift 2; exec \"$@\"",
                         "sh", std::to_string(cas.limite_ko), tmpdir};
    if (en_nobody)
        comment.arguments.insert(comment.arguments.end(), {"/usr/bin/setpriv", "--reuid=65534",
                                                           "--regid=65534", "--clear-groups"});
    comment.arguments.insert(comment.arguments.end(),
                             {TRELVIX_CLI, dossier / "routes.txt", dossier / "itineraire.rdn"});
    const resultat_execution resultat = executer("/bin/sh", comment);

    if (cas.message.empty()) {
        EXPECT_EQ(resultat.code, 0) << resultat.erreurs;
        EXPECT_EQ(resultat.erreurs, "Conversion terminée\n");
        EXPECT_NE(lire_fichier(dossier / "itineraire.rdn")
                      .find("<NB_ETAPES>" + std::to_string(nombre_de_points) + "</NB_ETAPES>"),
                  std::string::npos);
    } else {
        std::string message = cas.message;
        message.replace(message.find('@'), 1, tmpdir);
        EXPECT_EQ(resultat.code, 1);
        EXPECT_EQ(resultat.erreurs, message + "\n");
        EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_d_avant);
    }
    // Nothing left beside the itinéraire, nor in the temporary folder.
    EXPECT_EQ(dossier.noms(), avant);
    EXPECT_EQ(nombre_d_entrees(dossier / "tmp"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    routes, dossier_temporaire_cli,
    testing::Values(
        cas_dossier_temporaire{"dossier_utilisable", "tmp", 0, false, ""},
        cas_dossier_temporaire{
            "dossier_absent", "absent", 0, false,
            "dossier temporaire @ : Nom de fichier incorrect (dossier introuvable)."},
        cas_dossier_temporaire{
            "fichier_a_la_place", "fichier", 0, false,
            "dossier temporaire @ : Nom de fichier incorrect (dossier introuvable)."},
        cas_dossier_temporaire{"dossier_en_lecture_seule", "lecture_seule", 0, true,
                               "dossier temporaire @ : Accès au fichier refusé."},
        // The itinéraire's first bytes stay below the limit; the routes' file goes past it.
        cas_dossier_temporaire{"taille_limitee", "tmp", 100, false,
                               "dossier temporaire @ : Erreur E/S 223 (fichier trop gros)."}),
    nom_du_cas);

}  // namespace
}  // namespace trelvix::essais
