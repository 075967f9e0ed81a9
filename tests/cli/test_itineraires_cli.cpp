// An IGN Rando itinéraire as the track, in every mode of the command line: read back into the
// same bytes, thinned, summed up; never its own output, and what it would replace still only
// replaced when it is an itinéraire.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/cli/lancer_cli.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"

namespace trelvix::essais {
namespace {

// The watch's track made an itinéraire with its altitudes, as Trelvix writes one.
std::string itineraire_de_la_montre(const dossier_temporaire& dossier) {
    const resultat_execution resultat =
        lancer_cli({"-a", TRELVIX_TRACES_GPX "/garmin_connect.gpx", dossier / "a.rdn"});
    EXPECT_EQ(resultat.code, 0) << resultat.erreurs;
    return lire_fichier(dossier / "a.rdn");
}

const std::string message_meme_fichier =
    " : Erreur E/S 32 (fichier utilisé par un autre programme, modifié pendant la lecture, ou "
    "sortie identique à l'entrée).\n";

// ENTREE SORTIE, "-" on either side, -d: the same bytes, over an earlier itinéraire too.
TEST(itineraires_cli, relus_dans_chaque_mode) {
    dossier_temporaire dossier;
    const std::string a = itineraire_de_la_montre(dossier);
    ecrire_fichier(dossier / "b.rdn", itineraire_d_avant);

    resultat_execution simple = lancer_cli({"-a", dossier / "a.rdn", dossier / "b.rdn"});
    EXPECT_EQ(simple.code, 0) << simple.erreurs;
    EXPECT_EQ(simple.erreurs, "Conversion terminée\n");
    EXPECT_EQ(simple.sortie, "");
    EXPECT_EQ(lire_fichier(dossier / "b.rdn"), a);

    resultat_execution vers_la_sortie = lancer_cli({"-a", "-q", dossier / "a.rdn", "-"});
    EXPECT_EQ(vers_la_sortie.code, 0);
    EXPECT_EQ(vers_la_sortie.sortie, a);

    lancement par_l_entree;
    par_l_entree.arguments = {"-a", "-", dossier / "c.rdn"};
    par_l_entree.entree_standard = dossier / "a.rdn";
    EXPECT_EQ(lancer_cli(par_l_entree).code, 0);
    EXPECT_EQ(lire_fichier(dossier / "c.rdn"), a);

    std::filesystem::create_directory(dossier.chemin() / "lot");
    resultat_execution lot = lancer_cli({"-a", "-d", dossier / "lot", dossier / "a.rdn"});
    EXPECT_EQ(lot.code, 0) << lot.erreurs;
    EXPECT_EQ(lire_fichier(dossier / "lot/a.rdn"), a);
    EXPECT_EQ(lire_fichier(dossier / "a.rdn"), a);
}

// Without -a the altitudes are not written; --points thins; -b sums up the itinéraire's
// steps.
TEST(itineraires_cli, amincis_et_resumes) {
    dossier_temporaire dossier;
    itineraire_de_la_montre(dossier);

    EXPECT_EQ(lancer_cli({dossier / "a.rdn", dossier / "sans.rdn"}).code, 0);
    EXPECT_EQ(lire_fichier(dossier / "sans.rdn"),
              itineraire_attendu({"45.1946282,+006.1152441", "45.1945931,+006.1152709",
                                  "45.1945525,+006.1153103"}));

    resultat_execution aminci =
        lancer_cli({"-b", "--points", "2", dossier / "a.rdn", dossier / "deux.rdn"});
    EXPECT_EQ(aminci.code, 0) << aminci.erreurs;
    EXPECT_EQ(lire_fichier(dossier / "deux.rdn"),
              itineraire_attendu({"45.1946282,+006.1152441", "45.1945525,+006.1153103"}));
    EXPECT_EQ(aminci.erreurs,
              "Conversion terminée\n" + dossier / "a.rdn" +
                  " : 0,01 km ; D+ 0 m ; D- 0 m ; altitude 1 068 à 1 069 m ; 2 étapes sur 3\n");
}

// The itinéraire is never its own output, whether named twice or reached through -d: refused
// with 32, left as it was. A track at the output's path is still never replaced.
TEST(itineraires_cli, jamais_sa_propre_sortie) {
    dossier_temporaire dossier;
    const std::string a = itineraire_de_la_montre(dossier);
    const std::string trace = lire_fichier(TRELVIX_TRACES_GPX "/garmin_connect.gpx");
    ecrire_fichier(dossier / "trace.gpx", trace);

    resultat_execution deux_fois = lancer_cli({dossier / "a.rdn", dossier / "a.rdn"});
    EXPECT_EQ(deux_fois.code, 1);
    EXPECT_EQ(deux_fois.erreurs, dossier / "a.rdn" + message_meme_fichier);

    resultat_execution par_le_dossier = lancer_cli({"-d", dossier.chemin(), dossier / "a.rdn"});
    EXPECT_EQ(par_le_dossier.code, 1);
    EXPECT_EQ(par_le_dossier.erreurs,
              dossier / "a.rdn" + message_meme_fichier + "Fichiers convertis : 0 sur 1.\n");

    resultat_execution sur_une_trace = lancer_cli({dossier / "a.rdn", dossier / "trace.gpx"});
    EXPECT_EQ(sur_une_trace.code, 1);
    EXPECT_EQ(sur_une_trace.erreurs,
              dossier / "trace.gpx" + " : n'est pas un itinéraire, non remplacé\n");

    EXPECT_EQ(lire_fichier(dossier / "a.rdn"), a);
    EXPECT_EQ(lire_fichier(dossier / "trace.gpx"), trace);
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"a.rdn", "trace.gpx"}));
}

}  // namespace
}  // namespace trelvix::essais
