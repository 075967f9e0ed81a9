// One itinéraire per track, from the real program: --par-trace splits a real multi-track GPX and
// a PCX5 file with "H  TN" headers into itinéraires named after the output ("-1", "-2" ...; in
// a batch the tracks' names made safe), each byte for byte the steps the joined itinéraire
// holds for its track; a file of one track keeps the plain name; a second itinéraire that
// cannot be written leaves the first in place and fails with 1, saying so.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "tests/cli/lancer_cli.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/commun/nom_du_cas.h"

namespace trelvix::essais {
namespace {

const std::string gpx_deux_traces =
    std::string(TRELVIX_SOURCES) + "/tests/conversion/traces_gpx/gpx10_traces_altitudes.gpx";
const std::string pcx5_trois_traces =
    std::string(TRELVIX_SOURCES) + "/tests/conversion/traces/trois_traces_tn.txt";

// The itinéraire `joint` (the whole file's, as written without --par-trace) cut at its steps.
struct itineraire_decoupe {
    std::string debut, fin;  // before and after the steps, the count left out
    std::vector<std::string> etapes;
};

itineraire_decoupe decouper(const std::string& joint) {
    itineraire_decoupe decoupe;
    const std::size_t compte = joint.find("<NB_ETAPES>") + std::string_view("<NB_ETAPES>").size();
    decoupe.debut = joint.substr(0, compte);
    std::size_t debut = joint.find("<ETAPE>");
    while (debut != std::string::npos) {
        const std::size_t fin = joint.find("</ETAPE>\r\n", debut) + 10;
        decoupe.etapes.push_back(joint.substr(debut, fin - debut));
        debut = joint.find("<ETAPE>", fin);
        if (debut == std::string::npos) decoupe.fin = joint.substr(fin);
    }
    return decoupe;
}

// The itinéraire of steps `premiere` to before `fin` of the joined one, as a file of its own.
std::string partie(const itineraire_decoupe& joint, std::size_t premiere, std::size_t fin) {
    std::string itineraire =
        joint.debut + std::to_string(fin - premiere) + "</NB_ETAPES>\r\n</INFORMATIONS>\r\n";
    for (std::size_t k = premiere; k < fin; ++k) itineraire += joint.etapes.at(k);
    return itineraire + joint.fin;
}

struct cas_par_trace {
    const char* nom;
    std::string trace;
    std::vector<std::string> options;
    std::vector<std::pair<std::string, std::pair<std::size_t, std::size_t>>> itineraires;
};

void PrintTo(const cas_par_trace& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class par_trace_cli : public testing::TestWithParam<cas_par_trace> {};

// Each track's itinéraire holds exactly its steps as the joined itinéraire writes them, under
// its own count; nothing else is written.
TEST_P(par_trace_cli, une_partie_du_joint_par_trace) {
    const cas_par_trace& cas = GetParam();
    dossier_temporaire dossier;
    std::vector<std::string> joindre = cas.options;
    joindre.insert(joindre.end(), {cas.trace, dossier / "joint.rdn"});
    ASSERT_EQ(lancer_cli(joindre).code, 0);
    const itineraire_decoupe joint = decouper(lire_fichier(dossier / "joint.rdn"));

    std::vector<std::string> arguments = cas.options;
    arguments.insert(arguments.end(), {"--par-trace", cas.trace, dossier / "rando.rdn"});
    const resultat_execution resultat = lancer_cli(arguments);

    EXPECT_EQ(resultat.code, 0) << resultat.erreurs;
    std::set<std::string> attendus{"joint.rdn"};
    for (const auto& [nom, etapes] : cas.itineraires) {
        SCOPED_TRACE(nom);
        attendus.insert(nom);
        EXPECT_EQ(lire_fichier(dossier / nom), partie(joint, etapes.first, etapes.second));
    }
    EXPECT_EQ(dossier.noms(), attendus);
}

INSTANTIATE_TEST_SUITE_P(
    traces_reelles, par_trace_cli,
    testing::Values(
        // Two tracks, the first of two segments (three steps and one).
        cas_par_trace{"gpx_deux_traces",
                      gpx_deux_traces,
                      {},
                      {{"rando-1.rdn", {0, 4}}, {"rando-2.rdn", {4, 5}}}},
        cas_par_trace{"gpx_altitudes",
                      gpx_deux_traces,
                      {"-a"},
                      {{"rando-1.rdn", {0, 4}}, {"rando-2.rdn", {4, 5}}}},
        cas_par_trace{"pcx5_en_tetes_tn",
                      pcx5_trois_traces,
                      {"-a"},
                      {{"rando-1.rdn", {0, 4}}, {"rando-2.rdn", {4, 7}}, {"rando-3.rdn", {7, 9}}}},
        // One track: the plain name, the very bytes of the run without the option.
        cas_par_trace{"une_seule_trace",
                      std::string(TRELVIX_TRACES_GPX) + "/garmin_connect.gpx",
                      {"-a"},
                      {{"rando.rdn", {0, 3}}}},
        cas_par_trace{"pcx5_sans_en_tete",
                      std::string(TRELVIX_SOURCES) + "/tests/conversion/traces/degres_signes.txt",
                      {},
                      {{"rando.rdn", {0, 5}}}}),
    nom_du_cas);

// The positions of the PCX5 tracks, as IGN Rando reads them: the headers' tracks apart.
TEST(par_trace_cli, octets_des_traces_pcx5) {
    dossier_temporaire dossier;
    const resultat_execution resultat =
        lancer_cli({"-q", "--par-trace", pcx5_trois_traces, dossier / "rando.rdn"});
    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(resultat.erreurs, "");
    EXPECT_EQ(lire_fichier(dossier / "rando-2.rdn"),
              itineraire_attendu({"45.1763733,+006.7679187", "45.1740170,+006.7660080",
                                  "45.1728517,+006.7648842"}));
    EXPECT_EQ(lire_fichier(dossier / "rando-3.rdn"),
              itineraire_attendu({"45.1728303,+006.7648628", "45.1729758,+006.7650683"}));
}

// What is said: the status text, the itinéraires written, one summary line for each, named
// after it (its name in the output's folder); with -q, the summaries alone. A file of one track
// says it as without the option.
TEST(par_trace_cli, messages_et_bilans) {
    dossier_temporaire dossier;
    const std::string sortie = dossier / "rando.rdn";
    const resultat_execution bavard = lancer_cli({"-b", "--par-trace", pcx5_trois_traces, sortie});
    EXPECT_EQ(bavard.code, 0);
    const std::string bilans =
        "rando-1.rdn : 0,47 km ; D+ 139 m ; D- 0 m ; altitude 1 432 à 1 571 m ; 22 min ; 4 "
        "étapes\n"
        "rando-2.rdn : 0,46 km ; D+ 0 m ; D- 136 m ; altitude 1 433 à 1 569 m ; 30 min ; 3 "
        "étapes\n"
        "rando-3.rdn : 0,02 km ; D+ 5 m ; D- 0 m ; altitude 1 431 à 1 436 m ; 3 min ; 2 étapes\n";
    EXPECT_EQ(bavard.erreurs, "Conversion terminée\n" + pcx5_trois_traces +
                                  " : 3 itinéraires écrits : rando-1.rdn, rando-2.rdn, "
                                  "rando-3.rdn\n" +
                                  bilans);
    const resultat_execution muet =
        lancer_cli({"-q", "-b", "--par-trace", pcx5_trois_traces, sortie});
    EXPECT_EQ(muet.code, 0);
    EXPECT_EQ(muet.erreurs, bilans);

    const std::string seule = std::string(TRELVIX_TRACES_GPX) + "/garmin_connect.gpx";
    const resultat_execution avec = lancer_cli({"-b", "--par-trace", seule, sortie});
    const resultat_execution sans = lancer_cli({"-b", seule, sortie});
    EXPECT_EQ(avec.code, 0);
    EXPECT_EQ(avec.erreurs, sans.erreurs);
}

// --points N and --ecart M thin each track's itinéraire on its own: N steps for each (here the
// ends of the segments, which are never dropped).
TEST(par_trace_cli, amincie_trace_par_trace) {
    dossier_temporaire dossier;
    ASSERT_EQ(lancer_cli({"-a", pcx5_trois_traces, dossier / "joint.rdn"}).code, 0);
    const itineraire_decoupe joint = decouper(lire_fichier(dossier / "joint.rdn"));
    for (const char* option : {"--points", "--ecart"}) {
        SCOPED_TRACE(option);
        const resultat_execution resultat =
            lancer_cli({"-q", "-b", "-a", option, option == std::string("--points") ? "2" : "5000",
                        "--par-trace", pcx5_trois_traces, dossier / "rando.rdn"});
        EXPECT_EQ(resultat.code, 0);
        for (auto [k, premiere, derniere, lues] :
             {std::tuple{1, 0, 3, 4}, std::tuple{2, 4, 6, 3}, std::tuple{3, 7, 8, 2}}) {
            const std::string nom = "rando-" + std::to_string(k) + ".rdn";
            itineraire_decoupe attendu = joint;
            attendu.etapes = {joint.etapes.at(static_cast<std::size_t>(premiere)),
                              joint.etapes.at(static_cast<std::size_t>(derniere))};
            EXPECT_EQ(lire_fichier(dossier / nom), partie(attendu, 0, 2)) << nom;
            EXPECT_NE(resultat.erreurs.find(nom + " : "), std::string::npos);
            EXPECT_NE(resultat.erreurs.find(" ; 2 étapes sur " + std::to_string(lues) + "\n"),
                      std::string::npos)
                << resultat.erreurs;
        }
    }
}

// The second itinéraire cannot be written: the first is whole in its place, the second's path
// as it was, the failure said with its file and the count of what was written; exit code 1.
TEST(par_trace_cli, seconde_sortie_impossible) {
    struct cas {
        const char* nom;
        std::function<void(const std::string&)> preparer;  // makes the second itinéraire's path
        std::string message;                               // after the path
    };
    const std::string pas_itineraire = lire_fichier(gpx_deux_traces);
    for (const cas& c : {
             cas{"pas_un_itineraire",
                 [&](const std::string& p) { ecrire_fichier(p, pas_itineraire); },
                 " : n'est pas un itinéraire, non remplacé"},
             cas{"dossier", [](const std::string& p) { std::filesystem::create_directory(p); },
                 " : Accès au fichier refusé."},
             cas{"lecture_seule",
                 [](const std::string& p) {
                     ecrire_fichier(p, itineraire_d_avant);
                     ::chmod(p.c_str(), 0444);
                 },
                 " : Accès au fichier refusé."},
             cas{"disque_plein",
                 [](const std::string& p) { std::filesystem::create_symlink("/dev/full", p); },
                 " : Erreur E/S 112 (disque plein)."},
         }) {
        SCOPED_TRACE(c.nom);
        dossier_temporaire dossier;
        const std::string seconde = dossier / "rando-2.rdn";
        c.preparer(seconde);
        const bool lien = std::filesystem::is_symlink(seconde);
        const std::string avant =
            lien || std::filesystem::is_directory(seconde) ? std::string() : lire_fichier(seconde);

        const resultat_execution resultat =
            lancer_cli({"-q", "--par-trace", gpx_deux_traces, dossier / "rando.rdn"});

        EXPECT_EQ(resultat.code, 1);
        EXPECT_EQ(resultat.erreurs, seconde + c.message + "\n" + gpx_deux_traces +
                                        " : 1 itinéraire sur 2 écrit avant l'échec : "
                                        "rando-1.rdn\n");
        EXPECT_EQ(lire_fichier(dossier / "rando-1.rdn"),
                  itineraire_attendu({"42.4054950,-071.0983640", "42.4054190,-071.0984760",
                                      "42.4053420,-071.0985860", "42.4052680,-071.0986960"}));
        if (!lien && !std::filesystem::is_directory(seconde)) {
            EXPECT_EQ(lire_fichier(seconde), avant);
        }
        EXPECT_EQ(dossier.noms(), (std::set<std::string>{"rando-1.rdn", "rando-2.rdn"}));
    }
}

// In a batch, each itinéraire is named after its track: names made safe for every system
// ("/", control characters, "..", blanks and dots around, Windows' reserved signs), a track
// without a name or with an earlier one's name (in either case) by its number, a number an
// earlier name took with "-2" after it.
TEST(par_trace_cli, lot_noms_des_traces) {
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier / "sortie");
    std::string gpx =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx version=\"1.1\" creator=\"Essai\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
    for (const char* nom :
         {"<name>Aller/retour</name>", "<name>..</name>", "", "<name>a&#9;b&#x85;c</name>",
          "<name>  .Lac. </name>", "<name>lac</name>", "<name>\xc3\x89tang : nord?</name>",
          "<name>9</name>", ""})
        gpx += std::string("<trk>") + nom +
               "<trkseg><trkpt lat=\"45.1\" lon=\"6.7\"/></trkseg></trk>\n";
    gpx += "</gpx>\n";
    ecrire_fichier(dossier / "jour.gpx", gpx);

    const resultat_execution resultat =
        lancer_cli({"-q", "--par-trace", "-d", dossier / "sortie", dossier / "jour.gpx"});

    EXPECT_EQ(resultat.code, 0) << resultat.erreurs;
    EXPECT_EQ(resultat.erreurs, "");
    std::set<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier.chemin() / "sortie"))
        noms.insert(en_texte(entree.path().filename()));
    EXPECT_EQ(noms, (std::set<std::string>{"jour-Aller_retour.rdn", "jour-2.rdn", "jour-3.rdn",
                                           "jour-a_b_c.rdn", "jour-Lac.rdn", "jour-6.rdn",
                                           "jour-\xc3\x89tang _ nord_.rdn", "jour-9.rdn",
                                           "jour-9-2.rdn"}));
}

// With -d, an itinéraire the batch has written already is not written over by a later
// track's: that file is reported and counted as failed, nothing of it written.
TEST(par_trace_cli, lot_sortie_deja_ecrite) {
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier / "sortie");
    ecrire_fichier(
        dossier / "trois_traces_tn-3.txt",
        lire_fichier(std::string(TRELVIX_SOURCES) + "/tests/conversion/traces/degres_signes.txt"));
    ecrire_fichier(dossier / "trois_traces_tn.txt", lire_fichier(pcx5_trois_traces));

    const resultat_execution resultat =
        lancer_cli({"-q", "--par-trace", "-d", dossier / "sortie",
                    dossier / "trois_traces_tn-3.txt", dossier / "trois_traces_tn.txt"});

    EXPECT_EQ(resultat.code, 1);
    EXPECT_EQ(resultat.erreurs, dossier / "trois_traces_tn.txt" + " : non converti, sa sortie " +
                                    dossier / "sortie/trois_traces_tn-3.rdn" +
                                    " est déjà celle de " + dossier / "trois_traces_tn-3.txt" +
                                    ".\nFichiers convertis : 1 sur 2.\n");
    EXPECT_EQ(nombre_d_entrees(dossier.chemin() / "sortie"), 1u);
}

// In a batch, only the itinéraires a file really writes are checked against the batch's: a
// file of two tracks whose plain name an earlier file took writes its tracks' itinéraires; a
// file of one track takes the plain name, and a later one of the same name is refused.
TEST(par_trace_cli, lot_noms_simples_et_par_trace) {
    dossier_temporaire dossier;
    for (const char* sous_dossier : {"sortie", "a", "b", "c"})
        std::filesystem::create_directory(dossier / sous_dossier);
    const std::string une_trace =
        lire_fichier(std::string(TRELVIX_SOURCES) + "/tests/conversion/traces/degres_signes.txt");
    ecrire_fichier(dossier / "a/rando.txt", une_trace);
    ecrire_fichier(dossier / "b/rando.gpx", lire_fichier(gpx_deux_traces));
    ecrire_fichier(dossier / "c/rando.trk", une_trace);

    const resultat_execution resultat =
        lancer_cli({"-q", "--par-trace", "-d", dossier / "sortie", dossier / "a/rando.txt",
                    dossier / "b/rando.gpx", dossier / "c/rando.trk"});

    EXPECT_EQ(resultat.code, 1);
    EXPECT_EQ(resultat.erreurs, dossier / "c/rando.trk" + " : non converti, sa sortie " +
                                    dossier / "sortie/rando.rdn" + " est déjà celle de " +
                                    dossier / "a/rando.txt" + ".\nFichiers convertis : 2 sur 3.\n");
    std::set<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier.chemin() / "sortie"))
        noms.insert(en_texte(entree.path().filename()));
    EXPECT_EQ(noms, (std::set<std::string>{"rando.rdn", "rando-ACTIVE LOG.rdn",
                                           "rando-Retour & arrivée.rdn"}));
}

// Standard output cannot take several itinéraires, nor several GPX: such commands are refused
// (2), nothing written.
TEST(par_trace_cli, commandes_refusees) {
    dossier_temporaire dossier;
    for (auto [arguments, probleme] : {
             std::pair<std::vector<std::string>, std::string>{
                 {"--par-trace", pcx5_trois_traces, "-"},
                 "l'option --par-trace n'écrit pas sur la sortie standard"},
             {{"--par-trace", "--format", "gpx", pcx5_trois_traces, "-"},
              "l'option --par-trace n'écrit pas sur la sortie standard"},
         }) {
        SCOPED_TRACE(probleme);
        const resultat_execution resultat = lancer_cli(arguments);
        EXPECT_EQ(resultat.code, 2);
        EXPECT_EQ(resultat.sortie, "");
        EXPECT_EQ(resultat.erreurs.substr(0, resultat.erreurs.find('\n')),
                  "trelvix-cli : " + probleme);
        EXPECT_EQ(nombre_d_entrees(dossier.chemin()), 0u);
    }
}

}  // namespace
}  // namespace trelvix::essais
