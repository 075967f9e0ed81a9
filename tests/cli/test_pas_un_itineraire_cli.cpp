// A track named by a slip where the itinéraire goes is never replaced: the command line
// refuses it with 80 and says so, the track left byte for byte as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/cli/lancer_cli.h"
#include "tests/cli/traces_exemple.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"

namespace trelvix::essais {
namespace {

// Two real GPX exports, as a folder of a watch's tracks holds them.
const std::string trace_gpx_a = lire_fichier(TRELVIX_TRACES_GPX "/garmin_connect.gpx");
const std::string trace_gpx_b = lire_fichier(TRELVIX_TRACES_GPX "/sans_espace_de_noms.gpx");

// `trelvix-cli *.gpx` in a folder of exactly two tracks: the shell makes the second one the
// itinéraire.
TEST(pas_un_itineraire_cli, joker_sur_deux_traces_gpx) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "a.gpx", trace_gpx_a);
    ecrire_fichier(dossier / "b.gpx", trace_gpx_b);
    lancement comment;
    comment.arguments = {"-c", "cd \"$1\" && exec \"$0\" *.gpx", TRELVIX_CLI, dossier.chemin()};

    resultat_execution resultat = executer("/bin/sh", comment);

    EXPECT_EQ(resultat.code, 1);
    EXPECT_EQ(resultat.erreurs, "b.gpx : n'est pas un itinéraire, non remplacé\n");
    EXPECT_EQ(resultat.sortie, "");
    EXPECT_EQ(lire_fichier(dossier / "a.gpx"), trace_gpx_a);
    EXPECT_EQ(lire_fichier(dossier / "b.gpx"), trace_gpx_b);
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"a.gpx", "b.gpx"}));
}

// Two PCX5 tracks, or a track and a link to another one: the same refusal.
TEST(pas_un_itineraire_cli, deux_traces_pcx5) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "a.txt", trace_de(1).trace);
    ecrire_fichier(dossier / "b.txt", trace_de(2).trace);
    std::filesystem::create_symlink("b.txt", dossier / "lien.rdn");

    for (const char* sortie : {"b.txt", "lien.rdn"}) {
        SCOPED_TRACE(sortie);
        resultat_execution resultat = lancer_cli({dossier / "a.txt", dossier / sortie});

        EXPECT_EQ(resultat.code, 1);
        EXPECT_EQ(resultat.erreurs,
                  dossier / sortie + " : n'est pas un itinéraire, non remplacé\n");
        EXPECT_EQ(lire_fichier(dossier / "a.txt"), trace_de(1).trace);
        EXPECT_EQ(lire_fichier(dossier / "b.txt"), trace_de(2).trace);
        EXPECT_TRUE(std::filesystem::is_symlink(dossier / "lien.rdn"));
        EXPECT_EQ(dossier.noms(), (std::set<std::string>{"a.txt", "b.txt", "lien.rdn"}));
    }
}

// What is no file to replace is written as before: standard output, /dev/null, and an
// existing itinéraire or an empty file is replaced.
TEST(pas_un_itineraire_cli, sorties_qui_ne_sont_pas_examinees) {
    const trace_exemple exemple = trace_deux_points();
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "a.txt", exemple.trace);

    resultat_execution vers_la_sortie = lancer_cli({dossier / "a.txt", "-"});
    EXPECT_EQ(vers_la_sortie.code, 0);
    EXPECT_EQ(vers_la_sortie.sortie, exemple.itineraire);
    EXPECT_EQ(lancer_cli({dossier / "a.txt", "/dev/null"}).code, 0);
    for (std::string_view avant : {itineraire_d_avant, std::string_view()}) {
        ecrire_fichier(dossier / "a.rdn", avant);
        EXPECT_EQ(lancer_cli({dossier / "a.txt", dossier / "a.rdn"}).code, 0);
        EXPECT_EQ(lire_fichier(dossier / "a.rdn"), exemple.itineraire);
    }
}

}  // namespace
}  // namespace trelvix::essais
