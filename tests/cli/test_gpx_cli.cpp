// GPX written by the real program: byte-exact documents for real layouts, each valid against
// the GPX 1.1 schema; the round trips through GPX; how the output's format is chosen; what an
// existing file at the output's path may be.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <set>

#include "tests/cli/lancer_cli.h"
#include "tests/cli/schema_gpx.h"
#include "tests/cli/traces_exemple.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/nom_du_cas.h"

namespace trelvix::essais {
namespace {

constexpr std::string_view statut_termine = "Conversion terminée\n";
const std::string sources = TRELVIX_SOURCES;
const std::string attendus = sources + "/tests/cli/gpx_attendus/";

// --- Contents: real tracks give their exact GPX, valid against the schema. ---

struct cas_gpx {
    const char* nom;
    std::string trace;                // from the sources' root
    std::string attendu;              // in tests/cli/gpx_attendus
    std::string avertissements = "";  // before the status text, "@" for the track's path
};

void PrintTo(const cas_gpx& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class gpx_exact : public testing::TestWithParam<cas_gpx> {};

TEST_P(gpx_exact, ecrit_le_gpx_exact_et_valide) {
    EXIGER_SCHEMA();
    const cas_gpx& cas = GetParam();
    dossier_temporaire dossier;
    const std::string nom = std::filesystem::path(cas.trace).filename().string();
    ecrire_fichier(dossier / nom, lire_fichier(sources + "/" + cas.trace));

    for (const bool sortie_standard : {false, true}) {
        SCOPED_TRACE(sortie_standard ? "sortie standard" : "fichier");
        lancement comment;
        comment.arguments = {dossier / nom, dossier / "sortie.gpx"};
        if (sortie_standard) comment.arguments = {"--format", "gpx", dossier / nom, "-"};
        resultat_execution resultat = lancer_cli(comment);

        std::string avertissements = cas.avertissements;
        for (std::size_t k; (k = avertissements.find('@')) != std::string::npos;)
            avertissements.replace(k, 1, dossier / nom);
        EXPECT_EQ(resultat.code, 0);
        EXPECT_EQ(resultat.erreurs, avertissements + std::string(statut_termine));
        const std::string ecrit =
            sortie_standard ? resultat.sortie : lire_fichier(dossier / "sortie.gpx");
        EXPECT_EQ(ecrit, lire_fichier(attendus + cas.attendu));
        ecrire_fichier(dossier / "lu.gpx", ecrit);
        EXPECT_TRUE(valide_gpx11(dossier / "lu.gpx"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    traces, gpx_exact,
    testing::Values(cas_gpx{"pcx5_degres_signes", "tests/conversion/traces/degres_signes.txt",
                            "degres_signes_ecrit.gpx"},
                    cas_gpx{"pcx5_routes", "tests/conversion/traces/route.txt", "route_ecrit.gpx"},
                    cas_gpx{"g7towin_route_noms_avec_blancs",
                            "tests/conversion/traces/g7towin_route.txt", "g7towin_route_ecrit.gpx"},
                    cas_gpx{"pcx5_points_de_passage_et_deux_traces",
                            "tests/cli/traces_gpx_sortie/points_et_traces.txt",
                            "points_et_traces_ecrit.gpx",
                            "@:22 : point sans position utilisable, ignoré\n"
                            "@:23 : point sans position utilisable, ignoré\n"},
                    cas_gpx{"pcx5_points_de_passage_apres_la_trace",
                            "tests/cli/traces_gpx_sortie/points_apres_traces.txt",
                            "points_apres_traces_ecrit.gpx"},
                    cas_gpx{"gpx_garmin_connect", "tests/conversion/traces_gpx/garmin_connect.gpx",
                            "garmin_connect_ecrit.gpx"},
                    cas_gpx{"gpx10_deux_traces_et_segments",
                            "tests/conversion/traces_gpx/gpx10_traces_altitudes.gpx",
                            "gpx10_traces_altitudes_ecrit.gpx"},
                    cas_gpx{"gpx_points_de_passage_seuls",
                            "tests/conversion/traces_gpx/points_de_passage_seuls.gpx",
                            "points_de_passage_seuls_ecrit.gpx",
                            "aucun point de trace ni de route\n"},
                    // A waypoint whose longitude is under a prefix declared nowhere is left
                    // out, as the itinéraire, which reads no waypoint, takes the document.
                    cas_gpx{"gpx_point_de_passage_prefixe_inconnu",
                            "tests/cli/traces_gpx_sortie/point_de_passage_prefixe_inconnu.gpx",
                            "point_de_passage_prefixe_inconnu_ecrit.gpx",
                            "@:4 : point sans position utilisable, ignoré\n"
                            "aucun point de trace ni de route\n"},
                    cas_gpx{"gpx_route_seule", "tests/conversion/traces_gpx/gpx10_route_seule.gpx",
                            "gpx10_route_seule_ecrit.gpx"}),
    nom_du_cas);

// --- Round trips: the itinéraire of a track equals the itinéraire of its GPX, and an
// itinéraire written as a GPX gives it back. ---

// Every track of the sources' track folders and of the fuzzing's seeds.
std::vector<std::string> toutes_les_traces() {
    std::vector<std::string> traces;
    for (const char* dossier : {"tests/conversion/traces", "tests/conversion/traces_gpx",
                                "tests/cli/traces_gpx_sortie", "fuzz/corpus", "fuzz/corpus_gpx"})
        for (const auto& entree : std::filesystem::directory_iterator(sources + "/" + dossier))
            if (entree.is_regular_file()) traces.push_back(entree.path().string());
    std::sort(traces.begin(), traces.end());
    return traces;
}

// Whether every step's position is one a GPX holds exactly: worked out, or lettered, with 7
// decimals ("-30.0621833,+091.6103500"). The longitude +180 is not: GPX's longitudes stop
// short of it, and the same meridian is written -180.
bool positions_a_sept_decimales(const std::string& itineraire) {
    static const std::regex position("<POSITION>([^<]*)</POSITION>");
    static const std::regex decimale(R"(-?\d\d\.\d{7},[+-]\d{3}\.\d{7})");
    for (auto it = std::sregex_iterator(itineraire.begin(), itineraire.end(), position);
         it != std::sregex_iterator(); ++it)
        if (!std::regex_match((*it)[1].str(), decimale) ||
            (*it)[1].str().ends_with(",+180.0000000"))
            return false;
    return true;
}

TEST(gpx_aller_retour, l_itineraire_du_gpx_est_celui_de_la_trace) {
    EXIGER_SCHEMA();
    dossier_temporaire dossier;
    int comparees = 0;
    for (const std::string& trace : toutes_les_traces()) {
        SCOPED_TRACE(trace);
        if (lancer_cli({"-q", trace, dossier / "trace.gpx"}).code != 0) continue;  // refused
        ASSERT_TRUE(valide_gpx11(dossier / "trace.gpx"));
        for (const bool altitudes : {false, true}) {
            SCOPED_TRACE(altitudes ? "-a" : "sans -a");
            const std::string a = altitudes ? "-a" : "-q";
            ASSERT_EQ(lancer_cli({"-q", a, trace, dossier / "direct.rdn"}).code, 0);
            const std::string direct = lire_fichier(dossier / "direct.rdn");
            if (!positions_a_sept_decimales(direct)) continue;
            ASSERT_EQ(lancer_cli({"-q", a, dossier / "trace.gpx", dossier / "par_gpx.rdn"}).code,
                      0);
            EXPECT_EQ(lire_fichier(dossier / "par_gpx.rdn"), direct);
            // The itinéraire itself through a GPX: itinéraire, GPX, the same itinéraire.
            ASSERT_EQ(lancer_cli({"-q", dossier / "direct.rdn", dossier / "itineraire.gpx"}).code,
                      0);
            EXPECT_TRUE(valide_gpx11(dossier / "itineraire.gpx"));
            ASSERT_EQ(
                lancer_cli({"-q", a, dossier / "itineraire.gpx", dossier / "retour.rdn"}).code, 0);
            EXPECT_EQ(lire_fichier(dossier / "retour.rdn"), direct);
            ++comparees;
        }
        std::filesystem::remove(dossier / "trace.gpx");
    }
    EXPECT_GE(comparees, 60);
}

// Thinned or summed up, a GPX is the itinéraire's steps: the same steps kept, the same summary.
TEST(gpx_aller_retour, aminci_et_bilan_comme_l_itineraire) {
    EXIGER_SCHEMA();
    dossier_temporaire dossier;
    for (const std::string& trace : {sources + "/tests/conversion/traces/utm.txt",
                                     sources + "/tests/conversion/traces/compegps.txt",
                                     std::string(TRELVIX_TRACES_GPX "/gpx10_traces_altitudes.gpx"),
                                     std::string(TRELVIX_TRACES_GPX "/garmin_connect.gpx")}) {
        for (const std::vector<std::string>& options :
             {std::vector<std::string>{"-b"}, {"-b", "--points", "3"}, {"--ecart", "5"}}) {
            SCOPED_TRACE(trace + " " + options.back());
            std::vector<std::string> vers_gpx = options, vers_rdn = options;
            vers_gpx.insert(vers_gpx.end(), {"-q", trace, dossier / "t.gpx"});
            vers_rdn.insert(vers_rdn.end(), {"-q", "-a", trace, dossier / "t.rdn"});
            const resultat_execution gpx = lancer_cli(vers_gpx);
            const resultat_execution rdn = lancer_cli(vers_rdn);
            ASSERT_EQ(gpx.code, 0) << gpx.erreurs;
            EXPECT_EQ(gpx.erreurs, rdn.erreurs);  // the summary, when asked
            EXPECT_TRUE(valide_gpx11(dossier / "t.gpx"));
            ASSERT_EQ(lancer_cli({"-q", "-a", dossier / "t.gpx", dossier / "relu.rdn"}).code, 0);
            ASSERT_TRUE(positions_a_sept_decimales(lire_fichier(dossier / "t.rdn")));
            EXPECT_EQ(lire_fichier(dossier / "relu.rdn"), lire_fichier(dossier / "t.rdn"));
        }
    }
}

// Waypoints after a long track: put before it once the track is written out (a file), or
// written before the steps kept until the end (standard output): the same document.
TEST(gpx_aller_retour, points_de_passage_apres_une_longue_trace) {
    EXIGER_SCHEMA();
    dossier_temporaire dossier;
    std::string trace = "H  SOFTWARE NAME & VERSION\r\nI  PCX5 2.09\r\n\r\nH  TN ACTIVE LOG\r\n";
    for (int k = 0; k < 30000; ++k) {
        char ligne[80];
        std::snprintf(ligne, sizeof ligne, "T  N45.%07d E006.%07d 14-JUL-24 06:12:03 01068\r\n",
                      k * 3, k * 7);
        trace += ligne;
    }
    for (int k = 0; k < 1500; ++k) {
        char ligne[160];
        std::snprintf(ligne, sizeof ligne,
                      "W  P%05d N45.%07d E006.%07d 14-JUL-24 06:00:00 02068 %-40s "
                      "0.00000e+00   18\r\n",
                      k, k, k, ("Point " + std::to_string(k)).c_str());
        trace += ligne;
    }
    ecrire_fichier(dossier / "longue.txt", trace);

    ASSERT_EQ(lancer_cli({"-q", dossier / "longue.txt", dossier / "longue.gpx"}).code, 0);
    const resultat_execution flux =
        lancer_cli({"-q", "--format", "gpx", dossier / "longue.txt", "-"});

    const std::string ecrit = lire_fichier(dossier / "longue.gpx");
    EXPECT_EQ(flux.sortie, ecrit);
    EXPECT_TRUE(valide_gpx11(dossier / "longue.gpx"));
    EXPECT_LT(ecrit.find("<name>P01499</name>"), ecrit.find("<trk>"));
    EXPECT_NE(ecrit.find("<trkpt lat=\"45.0089997\" lon=\"6.0209993\">"), std::string::npos);
}

// --- The output's format: by its name, or by --format. ---

std::string debut_de(const std::string& document) {
    return document.substr(0, document.find('\n'));
}

TEST(gpx_format, par_le_nom_ou_par_l_option) {
    const std::string trace = trace_deux_points().trace;
    const std::string gpx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const std::string rdn = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r";
    struct cas {
        std::vector<std::string> arguments;
        std::string sortie;  // the file written, empty for standard output
        std::string debut;
    };
    for (const cas& c :
         std::vector<cas>{{{"trace.txt", "sortie.gpx"}, "sortie.gpx", gpx},
                          {{"trace.txt", "SORTIE.GPX"}, "SORTIE.GPX", gpx},
                          {{"trace.txt", "sortie.Gpx"}, "sortie.Gpx", gpx},
                          {{"trace.txt", "sortie.rdn"}, "sortie.rdn", rdn},
                          {{"trace.txt", "sortie.gpx.rdn"}, "sortie.gpx.rdn", rdn},
                          {{"trace.txt", "-"}, "", rdn},
                          {{"--format", "gpx", "trace.txt", "-"}, "", gpx},
                          {{"--format", "gpx", "trace.txt", "sortie.xml"}, "sortie.xml", gpx},
                          {{"--format", "rdn", "trace.txt", "sortie.gpx"}, "sortie.gpx", rdn},
                          {{"--format", "gpx", "-d", ".", "trace.txt"}, "trace.gpx", gpx},
                          {{"-d", ".", "trace.txt"}, "trace.rdn", rdn}}) {
        dossier_temporaire dossier;
        ecrire_fichier(dossier / "trace.txt", trace);
        lancement comment;
        comment.arguments = {
            "-c", "cd \"$1\" && shift && exec \"$@\"", "sh", dossier.chemin(), TRELVIX_CLI, "-q"};
        comment.arguments.insert(comment.arguments.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(comment.arguments.back());
        resultat_execution resultat = executer("/bin/sh", comment);
        EXPECT_EQ(resultat.code, 0) << resultat.erreurs;
        const std::string ecrit =
            c.sortie.empty() ? resultat.sortie : lire_fichier(dossier / c.sortie);
        EXPECT_EQ(debut_de(ecrit), c.debut);
        EXPECT_EQ(dossier.noms().size(), c.sortie.empty() || c.sortie == "trace.txt" ? 1u : 2u);
    }
}

TEST(gpx_format, un_format_inconnu_est_une_erreur_d_utilisation) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--format", "kml", "a.txt", "b.kml"},
          std::vector<std::string>{"a.txt", "b.gpx", "--format"}}) {
        resultat_execution resultat = lancer_cli(arguments);
        EXPECT_EQ(resultat.code, 2);
        EXPECT_NE(resultat.erreurs.find("format"), std::string::npos) << resultat.erreurs;
    }
}

// --- What an existing file at the GPX's path may be. ---

TEST(gpx_remplacement, un_gpx_de_trelvix_est_remplace) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "a.txt", trace_de(3).trace);
    ecrire_fichier(dossier / "b.txt", trace_de(5).trace);
    ASSERT_EQ(lancer_cli({"-q", dossier / "a.txt", dossier / "sortie.gpx"}).code, 0);

    resultat_execution resultat = lancer_cli({dossier / "b.txt", dossier / "sortie.gpx"});

    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(resultat.erreurs, statut_termine);
    EXPECT_EQ(lancer_cli({"-q", dossier / "b.txt", "-", "--format", "gpx"}).sortie,
              lire_fichier(dossier / "sortie.gpx"));
}

TEST(gpx_remplacement, le_gpx_d_un_autre_programme_est_refuse) {
    for (const char* nom : {"garmin_connect.gpx", "gpx10_traces_altitudes.gpx",
                            "osmand_prefixes_bom.gpx", "sans_espace_de_noms.gpx"}) {
        SCOPED_TRACE(nom);
        dossier_temporaire dossier;
        const std::string autre = lire_fichier(std::string(TRELVIX_TRACES_GPX "/") + nom);
        ecrire_fichier(dossier / "a.txt", trace_de(3).trace);
        ecrire_fichier(dossier / "b.gpx", autre);

        resultat_execution resultat = lancer_cli({dossier / "a.txt", dossier / "b.gpx"});

        EXPECT_EQ(resultat.code, 1);
        EXPECT_EQ(resultat.erreurs,
                  dossier / "b.gpx" + " : n'est pas un itinéraire, non remplacé\n");
        EXPECT_EQ(lire_fichier(dossier / "b.gpx"), autre);
        EXPECT_EQ(dossier.noms(), (std::set<std::string>{"a.txt", "b.gpx"}));
    }
}

// `trelvix-cli a.gpx b.gpx` of two tracks of other programs: b.gpx is kept.
TEST(gpx_remplacement, deux_traces_gpx_l_une_pour_l_autre) {
    dossier_temporaire dossier;
    const std::string b = lire_fichier(TRELVIX_TRACES_GPX "/sans_espace_de_noms.gpx");
    ecrire_fichier(dossier / "a.gpx", lire_fichier(TRELVIX_TRACES_GPX "/garmin_connect.gpx"));
    ecrire_fichier(dossier / "b.gpx", b);

    resultat_execution resultat = lancer_cli({dossier / "a.gpx", dossier / "b.gpx"});

    EXPECT_EQ(resultat.code, 1);
    EXPECT_EQ(lire_fichier(dossier / "b.gpx"), b);
}

TEST(gpx_remplacement, disque_plein) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "a.txt", trace_de(3).trace);

    resultat_execution plein = lancer_cli({"--format", "gpx", dossier / "a.txt", "/dev/full"});
    EXPECT_EQ(plein.code, 1);
    EXPECT_EQ(plein.erreurs, "/dev/full : Erreur E/S 112 (disque plein).\n");

    lancement sortie_pleine;
    sortie_pleine.arguments = {"--format", "gpx", dossier / "a.txt", "-"};
    sortie_pleine.sortie_standard = "/dev/full";
    resultat_execution flux = lancer_cli(sortie_pleine);
    EXPECT_EQ(flux.code, 1);
    EXPECT_EQ(flux.erreurs, "sortie standard : Erreur E/S 112 (disque plein).\n");
}

// A Trelvix GPX in a folder the user may not write: refused, kept as it was, nothing beside it.
TEST(gpx_remplacement, dossier_en_lecture_seule) {
    const bool en_nobody = ::geteuid() == 0;
    if (en_nobody && ::access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "setpriv absent : impossible de prendre l'identité de nobody";
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "a.txt", trace_de(3).trace);
    std::filesystem::create_directory(dossier.chemin() / "protege");
    ASSERT_EQ(lancer_cli({"-q", dossier / "a.txt", dossier / "protege/ancien.gpx"}).code, 0);
    const std::string ancien = lire_fichier(dossier / "protege/ancien.gpx");
    ecrire_fichier(dossier / "b.txt", trace_de(5).trace);
    ::chmod(dossier.chemin().c_str(), 0777);
    ::chmod((dossier / "protege").c_str(), 0555);

    lancement comment;
    comment.arguments = {"-c", "exec \"$@\"", "sh"};
    if (en_nobody)
        comment.arguments.insert(comment.arguments.end(), {"/usr/bin/setpriv", "--reuid=65534",
                                                           "--regid=65534", "--clear-groups"});
    comment.arguments.insert(comment.arguments.end(),
                             {TRELVIX_CLI, dossier / "b.txt", dossier / "protege/ancien.gpx"});
    resultat_execution resultat = executer("/bin/sh", comment);
    ::chmod((dossier / "protege").c_str(), 0755);

    EXPECT_EQ(resultat.code, 1);
    EXPECT_EQ(resultat.erreurs, dossier / "protege/ancien.gpx" + " : Accès au fichier refusé.\n");
    EXPECT_EQ(lire_fichier(dossier / "protege/ancien.gpx"), ancien);
    EXPECT_EQ(nombre_d_entrees(dossier.chemin() / "protege"), 1u);
}

}  // namespace
}  // namespace trelvix::essais
