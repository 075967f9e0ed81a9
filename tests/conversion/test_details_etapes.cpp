// What a step carries beyond its position, read from the real layouts (tests/conversion/traces,
// fuzz/corpus, tests/conversion/traces_gpx): its altitude, time, track and segment, and the
// tracks' names; and the itinéraire with --altitudes, byte for byte.
//
// Expected values worked out apart from the program: the times by Python's
// calendar.timegm(time.strptime(...)) on the line's date and time ("07-SEP-05 10:00:06" gives
// 1126087206, "Fri Aug 31 12:00:52 2007" 1188561652, "2002-02-27T19:19:03+02:00" is
// 17:19:03 UTC, 1014830343); the altitudes read off the lines, in tenths of a metre.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "conversion/convertir.h"
#include "conversion/etapes/table_etapes.h"
#include "conversion/fichiers/fichier_entree.h"
#include "conversion/fichiers/posix/operations.h"
#include "conversion/lecture/lire_trace.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/commun/nom_du_cas.h"

namespace trelvix {
namespace {

// A step's details as text: "altitude in tenths / time / track.segment", "-" where absent.
std::string decrire_details(const Etape& cellule) {
    return (cellule.a_altitude() ? std::to_string(cellule.altitude_dm) : "-") + " / " +
           (cellule.a_temps() ? std::to_string(cellule.temps) : "-") + " / " +
           std::to_string(cellule.trace) + "." + std::to_string(cellule.segment);
}

struct lecture_details {
    std::vector<std::string> etapes;
    bilan_lecture bilan;
};

lecture_details lire_details(const std::string& chemin, bool details = true) {
    lecture_details lue;
    fichier_entree entree(operations_posix(), chemin);
    table_etapes table;
    lire_trace(entree, table, &lue.bilan, {.details = details});
    for (std::size_t b = 0; b < table.nb_blocs(); ++b)
        for (const Etape& cellule : table.cellules_du_bloc(b))
            lue.etapes.push_back(decrire_details(cellule));
    return lue;
}

// `n` steps whose altitude goes up by `pas` tenths from `altitude` (none when it is empty) and
// whose time by `secondes` from `temps`, in track 1, segment 1.
std::vector<std::string> suite(const char* altitude, int pas, std::int64_t temps, int secondes,
                               int n) {
    std::vector<std::string> etapes;
    for (int k = 0; k < n; ++k)
        etapes.push_back((*altitude ? std::to_string(std::stoi(altitude) + k * pas) : "-") + " / " +
                         std::to_string(temps + std::int64_t{k} * secondes) + " / 1.1");
    return etapes;
}

std::string trace_reelle(std::string_view chemin) {
    return std::string(TRELVIX_SOURCES) + "/" + std::string(chemin);
}

struct cas_details {
    const char* nom;
    const char* chemin;  // from the repository's root
    std::vector<std::string> etapes;
};

void PrintTo(const cas_details& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class details_des_dispositions : public testing::TestWithParam<cas_details> {};

TEST_P(details_des_dispositions, altitude_temps_trace_et_segment) {
    EXPECT_EQ(lire_details(trace_reelle(GetParam().chemin)).etapes, GetParam().etapes);
}

// Without the details, the same steps and nothing but their tracks: the default reading pays
// for no column it does not use.
TEST_P(details_des_dispositions, absents_sans_les_details) {
    const lecture_details lue = lire_details(trace_reelle(GetParam().chemin), false);
    ASSERT_EQ(lue.etapes.size(), GetParam().etapes.size());
    for (const std::string& etape : lue.etapes) EXPECT_TRUE(etape.starts_with("- / - / "));
}

INSTANTIATE_TEST_SUITE_P(
    fichiers, details_des_dispositions,
    testing::Values(
        cas_details{"degres_lettres", "fuzz/corpus/piste_nord_est.txt",
                    suite("4160", 0, 1088517618, 60, 12)},
        cas_details{"degres_lettres_sud_ouest", "fuzz/corpus/piste_sud_ouest.txt",
                    suite("5870", 0, 1131008441, 60, 8)},
        cas_details{"degres_signes", "tests/conversion/traces/degres_signes.txt",
                    suite("12350", 10, 1126087206, 60, 5)},
        cas_details{"degres_minutes_colles", "tests/conversion/traces/degres_minutes.txt",
                    suite("10", 10, 1022346021, 60, 5)},
        // "-9999": unknown.
        cas_details{"secondes_colles", "tests/conversion/traces/degres_minutes_secondes.txt",
                    suite("", 0, 1022346021, 60, 4)},
        cas_details{"utm_ups", "tests/conversion/traces/utm.txt", suite("", 0, 764413258, 60, 5)},
        cas_details{"minutes_a_part", "tests/conversion/traces/minutes_a_part.txt",
                    suite("", 0, 1188561652, 60, 4)},
        cas_details{"europeen_1950", "tests/conversion/traces/datum_europeen.txt",
                    suite("350", 0, 900230400, 60, 3)},
        cas_details{
            "compegps",
            "tests/conversion/traces/compegps.txt",
            {"1610 / 1114952567 / 1.1", "1615 / 1114952572 / 1.1", "120 / 1114952590 / 1.1"}},
        // A line cut short ("x" where the date stands), one with no date at all.
        cas_details{"compegps_datums",
                    "fuzz/corpus/piste_compegps_datums.trk",
                    {"1610 / 1114952567 / 1.1", "- / - / 1.1", "- / - / 1.1"}},
        cas_details{"g7towin_utm", "tests/conversion/traces/g7towin_utm.txt",
                    suite("", 0, 1022346381, 10, 3)},
        // GPX 1.1 from a watch: "ele" with many decimals, times with milliseconds; the
        // track point inside "extensions" is no step.
        cas_details{
            "gpx_1_1_garmin",
            "tests/conversion/traces_gpx/garmin_connect.gpx",
            {"10678 / 1720937523 / 1.1", "10682 / 1720937528 / 1.1", "10686 / 1720937534 / 1.1"}},
        // GPX 1.1 under a prefix: two segments, then a second track; points without "ele".
        cas_details{"gpx_1_1_osmand",
                    "tests/conversion/traces_gpx/osmand_prefixes_bom.gpx",
                    {"11204 / - / 1.1", "- / - / 1.1", "- / - / 1.2", "- / - / 2.1"}},
        // GPX 1.0: blanks around "ele", an empty one and an unreadable time, an offset from
        // UTC, a fraction of a second, "-9999", a second segment and a second track.
        cas_details{"gpx_1_0",
                    "tests/conversion/traces_gpx/gpx10_traces_altitudes.gpx",
                    {"75 / 1014830313 / 1.1", "83 / 1014830343 / 1.1", "- / - / 1.1",
                     "-32 / 1014830385 / 1.2", "- / 1014831000 / 2.1"}}),
    essais::nom_du_cas);

// The tracks' names go to the report, each with its track's number: GPX "trk"/"name" (entities
// read, blanks around trimmed), PCX5 "H  TN" headers.
TEST(details_etapes, noms_des_traces) {
    struct cas {
        const char* chemin;
        std::vector<std::pair<std::uint16_t, std::string>> noms;
    };
    for (const cas& c :
         {cas{"tests/conversion/traces_gpx/gpx10_traces_altitudes.gpx",
              {{1, "ACTIVE LOG"}, {2, "Retour & arrivée"}}},
          cas{"tests/conversion/traces_gpx/osmand_prefixes_bom.gpx", {{1, "Jour 1 & 2"}}},
          cas{"tests/conversion/traces_gpx/garmin_connect.gpx", {{1, "Col de la Croix de Fer"}}}}) {
        SCOPED_TRACE(c.chemin);
        const bilan_lecture bilan = lire_details(trace_reelle(c.chemin)).bilan;
        std::vector<std::pair<std::uint16_t, std::string>> lus;
        for (std::size_t k = 0; k < bilan.nb_noms_traces; ++k)
            lus.emplace_back(bilan.noms_traces[k].trace, bilan.noms_traces[k].nom);
        EXPECT_EQ(lus, c.noms);
    }
}

// PCX5's own marks of a new track, in the real files' layouts: "H  TN" headers before each
// track's lines, and G7ToWin's ";track N" after each line.
TEST(details_etapes, traces_des_fichiers_pcx5) {
    struct cas {
        const char* nom;
        std::string contenu;
        std::vector<std::string> etapes;
        std::vector<std::string> noms;
    };
    const std::string entete = "H  LATITUDE    LONGITUDE    DATE      TIME     ALT   ;track\r\n";
    for (const cas& c : {
             cas{"en_tetes_tn",
                 "H  TN ACTIVE LOG\r\n" + entete +
                     "T  N45.1234567 E006.7654321 29-JUN-04 14:00:18 00416\r\n"
                     "T  N45.1234568 E006.7654320 29-JUN-04 14:01:18 00417\r\n"
                     "H  TN RETOUR 29-JUN\r\n" +
                     entete + "T  N45.1234569 E006.7654319 30-JUN-04 08:00:00 -9999\r\n",
                 {"4160 / 1088517618 / 1.1", "4170 / 1088517678 / 1.1", "- / 1088582400 / 2.1"},
                 {"1 ACTIVE LOG", "2 RETOUR 29-JUN"}},
             cas{"g7towin_marques",
                 "Version 2:G7T\r\nM UTM\r\nD WGS-84\r\n"
                 "T  15R  633951.5  3326484.2 Sat May 25 17:06:21 2002 ;track 1\r\n"
                 "T  15R  633960.3  3326490.8 Sat May 25 17:06:31 2002 ;track 1\r\n"
                 "T  15R  633975.04  3326501.55 Sat May 25 18:00:00 2002 ;track 2\r\n",
                 {"- / 1022346381 / 1.1", "- / 1022346391 / 1.1", "- / 1022349600 / 2.1"},
                 {}},
         }) {
        SCOPED_TRACE(c.nom);
        essais::dossier_temporaire dossier;
        essais::ecrire_fichier(dossier / "piste.txt", c.contenu);
        const lecture_details lue = lire_details(dossier / "piste.txt");
        EXPECT_EQ(lue.etapes, c.etapes);
        std::vector<std::string> noms;
        for (std::size_t k = 0; k < lue.bilan.nb_noms_traces; ++k)
            noms.push_back(std::to_string(lue.bilan.noms_traces[k].trace) + " " +
                           lue.bilan.noms_traces[k].nom);
        EXPECT_EQ(noms, c.noms);
    }
}

// The expected itinéraire: each position with its altitude's line when it has one.
std::string itineraire_avec_altitudes(
    const std::vector<std::pair<std::string, std::string>>& etapes) {
    std::vector<std::string> positions;
    for (const auto& etape : etapes) positions.push_back(etape.first);
    std::string attendu = essais::itineraire_attendu(positions);
    std::size_t curseur = 0;
    for (const auto& [position, altitude] : etapes) {
        curseur = attendu.find("</POSITION>\r\n", curseur) + 13;
        if (altitude.empty()) continue;
        const std::string ligne = "<ALTITUDE>" + altitude + "</ALTITUDE>\r\n";
        attendu.insert(curseur, ligne);
        curseur += ligne.size();
    }
    return attendu;
}

struct cas_altitudes {
    const char* nom;
    const char* chemin;
    std::vector<std::pair<std::string, std::string>> etapes;  // position, altitude or nothing
};

void PrintTo(const cas_altitudes& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class itineraire_altitudes : public testing::TestWithParam<cas_altitudes> {};

// Through the whole run, into a file (written as the track is read) and into a FIFO-like
// output written after the whole track (the point table): the same bytes; and without the
// option, the itinéraire of the positions alone.
TEST_P(itineraire_altitudes, octets_exacts) {
    const cas_altitudes& c = GetParam();
    essais::dossier_temporaire dossier;
    etat_selection selection{trace_reelle(c.chemin), true, dossier / "itineraire.rdn", true, true};
    convertir(
        selection, [](std::string_view) {}, operations_posix());
    EXPECT_EQ(essais::lire_fichier(dossier / "itineraire.rdn"),
              itineraire_avec_altitudes(c.etapes));
    selection.altitudes = false;
    selection.chemin_IGN = dossier / "sans.rdn";
    convertir(
        selection, [](std::string_view) {}, operations_posix());
    std::vector<std::pair<std::string, std::string>> sans;
    for (const auto& etape : c.etapes) sans.emplace_back(etape.first, "");
    EXPECT_EQ(essais::lire_fichier(dossier / "sans.rdn"), itineraire_avec_altitudes(sans));
}

INSTANTIATE_TEST_SUITE_P(
    fichiers, itineraire_altitudes,
    testing::Values(cas_altitudes{"degres_signes",
                                  "tests/conversion/traces/degres_signes.txt",
                                  {{"47.8563380,+008.0283022", "1235.0"},
                                   {"47.8563912,+008.0284450", "1236.0"},
                                   {"47.8564507,+008.0286013", "1237.0"},
                                   {"-0.0000100,-000.0000200", "1238.0"},
                                   {"51.8316420,+08.1507910", "1239.0"}}},
                    cas_altitudes{"secondes_sans_altitude",
                                  "tests/conversion/traces/degres_minutes_secondes.txt",
                                  {{"30.0621833,-091.6103500", ""},
                                   {"30.0622361,-091.6104972", ""},
                                   {"30.0623417,-091.6106833", ""},
                                   {"-33.8586667,+151.2140306", ""}}},
                    cas_altitudes{"compegps",
                                  "tests/conversion/traces/compegps.txt",
                                  {{"51.3129500,+012.4131667", "161.0"},
                                   {"51.3130333,+012.4133000", "161.5"},
                                   {"-33.8586667,+151.2140306", "12.0"}}},
                    cas_altitudes{"gpx_1_1",
                                  "tests/conversion/traces_gpx/garmin_connect.gpx",
                                  {{"45.1946282,+006.1152441", "1067.8"},
                                   {"45.1945931,+006.1152709", "1068.2"},
                                   {"45.1945525,+006.1153103", "1068.6"}}},
                    cas_altitudes{"gpx_1_0",
                                  "tests/conversion/traces_gpx/gpx10_traces_altitudes.gpx",
                                  {{"42.4054950,-071.0983640", "7.5"},
                                   {"42.4054190,-071.0984760", "8.3"},
                                   {"42.4053420,-071.0985860", ""},
                                   {"42.4052680,-071.0986960", "-3.2"},
                                   {"42.4000000,-071.1000000", ""}}}),
    essais::nom_du_cas);

}  // namespace
}  // namespace trelvix

namespace trelvix {
namespace {

// The altitudes' texts as the tracks write them: the common ones read directly, the others by
// the whole reading of numbers, the unknown ones absent.
TEST(details_etapes, altitudes_des_lignes) {
    struct cas {
        const char* queue;
        const char* altitude;  // in tenths, "-" for none
    };
    for (const cas& c :
         {cas{"00416", "4160"}, cas{"-0012", "-120"}, cas{"161.5", "1615"}, cas{"0", "0"},
          cas{"-9999", "-"}, cas{"-9999.0", "-"}, cas{"1.25e3", "12500"}, cas{"12.34", "123"},
          cas{"8.25", "83"}, cas{"abc", "-"}, cas{"", "-"}, cas{"1.", "10"}, cas{"-.5", "-5"},
          cas{"99999999999", "-"}}) {
        SCOPED_TRACE(c.queue);
        essais::dossier_temporaire dossier;
        essais::ecrire_fichier(
            dossier / "piste.txt",
            std::string("T  N45.1234567 E006.7654321 29-JUN-04 14:00:18 ") + c.queue + "\r\n");
        const std::vector<std::string> etapes = lire_details(dossier / "piste.txt").etapes;
        ASSERT_EQ(etapes.size(), 1u);
        EXPECT_EQ(etapes[0].substr(0, etapes[0].find(' ')), c.altitude);
    }
}

// A word that looks like a month's name without a day after it is no date: the word after it
// is still looked at, so the date that follows is read with its altitude.
TEST(details_etapes, mois_sans_jour_avant_la_date) {
    struct cas {
        const char* ligne;
        const char* details;
    };
    for (const cas& c :
         {cas{"T  Aug 03-NOV-75 09:02:41 7", "70 / 184237361 / 1.1"},
          cas{"T  N45.1 Mar E006.7 Fri Aug 31 12:00:52 2007", "- / 1188561652 / 1.1"},
          cas{"T  N45.1 E006.7 Dec 29-JUN-04 14:00:18 00416", "4160 / 1088517618 / 1.1"}}) {
        SCOPED_TRACE(c.ligne);
        essais::dossier_temporaire dossier;
        essais::ecrire_fichier(dossier / "piste.txt", std::string(c.ligne) + "\r\n");
        EXPECT_EQ(lire_details(dossier / "piste.txt").etapes, std::vector<std::string>{c.details});
    }
}

// A GPX point inside another one (outside "extensions"): with the details as without, the
// outer one first, then the inner one, each with its own altitude read before the inner one.
TEST(details_etapes, point_dans_un_point) {
    essais::dossier_temporaire dossier;
    essais::ecrire_fichier(
        dossier / "piste.gpx",
        "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>"
        "<trkpt lat=\"1\" lon=\"2\"><ele>10</ele><trkseg><trkpt lat=\"3\" lon=\"4\">"
        "<ele>20</ele></trkpt></trkseg><ele>30</ele></trkpt>"
        "<trkpt lat=\"5\" lon=\"6\"><ele>40</ele></trkpt></trkseg></trk></gpx>");
    EXPECT_EQ(lire_details(dossier / "piste.gpx").etapes,
              (std::vector<std::string>{"100 / - / 1.1", "200 / - / 1.2", "400 / - / 1.2"}));
    EXPECT_EQ(lire_details(dossier / "piste.gpx", false).etapes.size(), 3u);
}

}  // namespace
}  // namespace trelvix
