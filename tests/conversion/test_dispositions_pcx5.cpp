// The layouts real track files use: each row is a whole file, its steps as the table holds
// them (latitude sign and text, "|", sign and longitude text) and the numbers of the "T"
// lines whose position was not recognised.
//
// Expected values worked out apart from the program:
// - minutes and seconds: plain arithmetic, e.g. python3 -c "print('%010.7f' % (30+3.731/60))";
// - UTM and UPS: cs2cs (Debian proj-bin), "E N" in, "lon lat" out:
//     cs2cs -f %.9f +proj=utm +zone=15 +datum=WGS84 +to +proj=longlat +datum=WGS84
//       345695 4312736 -> -94.780669332 38.950002944
//     cs2cs -f %.9f +proj=utm +zone=56 +south +datum=WGS84 +to +proj=longlat +datum=WGS84
//       334786 6252080 -> 151.214022861 -33.858663917
//     cs2cs -f %.9f +proj=ups +south +datum=WGS84 +to +proj=longlat +datum=WGS84
//       2500000 1500000 -> 135.000000000 -83.637317561
// - European 1950 to WGS 84: the 3-parameter shift through geocentric coordinates,
//     cs2cs -f %.10f +proj=longlat +ellps=intl +towgs84=-87,-98,-121
//       +to +proj=longlat +datum=WGS84
//       2.35 48.85 -> 2.3487144544 48.8490852559
//       (UTM zone 31, 483000 5411000, with +proj=utm +zone=31 +ellps=intl in place of
//       +proj=longlat -> 2.7670029868 48.8498618203)
//   which agrees with the Molodensky shift to 7 decimals (2.3487144822 48.8490852559 with
//   cct and +proj=molodensky +ellps=intl +da=-251 +df=-1.419270e-05 +dx=-87 +dy=-98 +dz=-121).
//   For -2.35 -48.85 the two differ in the 7th decimal of the longitude (-2.3513827543
//   geocentric, -2.3513827271 Molodensky): the program applies Molodensky's shift, and the
//   row expects its value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "etapes_lues.h"
#include "nom_du_cas.h"

namespace trelvix {
namespace {

using essais::etapes_lues;

const std::string datum_europeen =
    "M  G European 1950        005 -2.510000e+02 -1.419270e-05 -8.700000e+01 -9.800000e+01 "
    "-1.210000e+02\n";
const std::string datum_wgs84 =
    "M  G WGS 84               121 +0.000000e+00 +0.000000e+00 +0.000000e+00 +0.000000e+00 "
    "+0.000000e+00\n";

struct cas_disposition {
    const char* nom;
    std::string contenu;
    std::vector<std::string> attendu;
    std::vector<std::int64_t> non_reconnues = {};
};

void PrintTo(const cas_disposition& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class dispositions : public testing::TestWithParam<cas_disposition> {};

TEST_P(dispositions, donnent_les_positions) {
    bilan_lecture bilan;
    const std::vector<std::string> lues = etapes_lues(GetParam().contenu, &bilan);

    EXPECT_EQ(lues, GetParam().attendu);
    EXPECT_EQ(bilan.nb_etapes, static_cast<std::int32_t>(lues.size()));
    std::vector<std::int64_t> non_reconnues(
        bilan.premieres_non_reconnues.begin(),
        bilan.premieres_non_reconnues.begin() + bilan.nb_lignes_gardees());
    EXPECT_EQ(non_reconnues, GetParam().non_reconnues);
    EXPECT_EQ(bilan.nb_non_reconnues, static_cast<std::int64_t>(GetParam().non_reconnues.size()));
}

INSTANTIATE_TEST_SUITE_P(
    degres, dispositions,
    testing::Values(
        cas_disposition{"lettres_comme_toujours",
                        "U  LAT LON DEG\nT  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416\n"
                        "T  S33.8567844 W070.1234567 29-NOV-04\n",
                        {"45.1234567|+006.1234567", "-33.8567844|-070.1234567"}},
        // Only numbers on the globe, each filling its word, make a line of that layout.
        cas_disposition{
            "lettres_aux_limites",
            "T  N90.0000000 E180.0000000\nT  N90.0000001 E006.1234567\n"
            "T  N45.1234567 W180.0000001\nT  N4a.1234567 E006.1234567\n"
            "T  N45.12345x7 E006.1234567\nT  N45.1234567 E006.12345-7\n"
            "T  S89.9999999 W179.9999999\nT  N45.1234567 E006.1234567x\n",
            {"90.0000000|+180.0000000", "90.0000001|+006.1234567", "45.1234567|-180.0000001",
             "4a.1234567|+006.1234567", "45.12345x7|+006.1234567", "45.1234567|+006.12345-7",
             "-89.9999999|-179.9999999", "45.1234567|+006.1234567"},
            {2, 3, 4, 5, 6, 8}},
        // Lettered texts shorter than the cell keep the lettered reading, and are reported.
        cas_disposition{
            "lettres_courtes", "T  N45.12 E006.5 07-SEP-05\n", {"45.12 E006|+006.5 07-SE"}, {1}},
        cas_disposition{"signes",
                        "T  +47.8563380 +008.0283022 07-SEP-05 10:12:06 1235\n",
                        {"47.8563380|+008.0283022"}},
        cas_disposition{"longitude_a_deux_chiffres",
                        "T  +51.8316420 +08.1507910 30-JUN-07 21:28:20 78\n",
                        {"51.8316420|+08.1507910"}},
        cas_disposition{
            "sud_ouest", "T  -33.8567844 -070.1234567 29-NOV-04\n", {"-33.8567844|-070.1234567"}},
        cas_disposition{"sans_signe_et_tabulations",
                        "T\t47.5\t8.25 hello\nT 12.5 13.25 x\n",
                        {"47.5|+8.25", "12.5|+13.25"}},
        cas_disposition{
            "aux_limites", "T  -90 +180\nT  90.000 -180.0\n", {"-90|+180", "90.000|-180.0"}},
        // Out of the globe: the lettered reading, which finds the "S" and "E" of "SEP".
        cas_disposition{"hors_limites",
                        "T  +90.0000001 +008.0 07-SEP-05\nT  +45.0 -180.5 x\n",
                        {"-EP-05|+P-05", "|"},
                        {1, 2}},
        // Too long for the cell: written anew with 7 decimals, never cut.
        cas_disposition{"texte_trop_long",
                        "T  +47.85633801234 +8.5\nT  -1.5 -123.123456789\n",
                        {"47.8563380|+008.5000000", "-01.5000000|-123.1234568"}},
        cas_disposition{"pas_des_nombres",
                        "T  +47.5. +8\nT  4x.5 +8\nT  .5 +8\nT  +47.5\n",
                        {"|", "|", "|", "|"},
                        {1, 2, 3, 4}},
        cas_disposition{"minutes_a_part",
                        "T  N53 34.3182 E010 14.6460 Fri Aug 31 12:34:52 2007\n"
                        "T  S5 7.5 W1 0.25\n",
                        {"53.5719700|+010.2441000", "-05.1250000|-001.0041667"}},
        cas_disposition{"minutes_a_part_hors_regle",
                        "T  N53 60.0 E010 14.6\nT  N053 34.3 E010 14.6\nT  N53 34.3 E1000 14.6\n"
                        "T  N90 30.0 E010 14.6\n",
                        {"53 60.0 E0|+010 14.6", "053 34.3 E|+010 14.6", "53 34.3 E1|+1000 14.6",
                         "90 30.0 E0|+010 14.6"},
                        {1, 2, 3, 4}},
        cas_disposition{"systeme_inconnu", "U  LAT LON XYZ\nT  +47.5 +8.5\n", {"47.5|+8.5"}},
        // A UTM line in a file of degrees is not read as UTM: its "S" is a latitude marker.
        cas_disposition{
            "utm_sans_ligne_u", "T  15S 0345695 4312736 23-MAR-94\n", {"- 0345695 4|"}, {1}}),
    essais::nom_du_cas);

INSTANTIATE_TEST_SUITE_P(
    minutes_secondes, dispositions,
    testing::Values(
        cas_disposition{
            "degres_minutes",
            "U  LAT LON DM\nT  N3003.73100 W09136.62100 25-MAY-02 17:06:21 1\n"
            "T  -3003.731 +09136.621\nT  3003.731 09136.621\n",
            {"30.0621833|-091.6103500", "-30.0621833|+091.6103500", "30.0621833|+091.6103500"}},
        cas_disposition{
            "minutes_sans_degres", "U  LAT LON DM\nT  N05.5 E30\n", {"00.0916667|+000.5000000"}},
        cas_disposition{
            "minutes_hors_regle",
            "U  LAT LON DM\nT  N3060.000 W09136.621 2\nT  N9100.000 E00000.0\n"
            "T  N5.5 E0030.0\nT  N3003.731 X09136.621\n",
            {"3060.000 W|-09136.621 2", "9100.000 E|+00000.0", "5.5 E0030.|+0030.0", "3003.731 X|"},
            {2, 3, 4, 5}},
        cas_disposition{"degres_minutes_secondes",
                        "U  LAT LON DMS\nT  N300343.86 W0913637.26 25-MAY-02\nT  -0030.0 +000000\n",
                        {"30.0621833|-091.6103500", "-00.0083333|+000.0000000"}},
        cas_disposition{
            "secondes_hors_regle",
            "U  LAT LON DMS\nT  N300360.00 W0913637.26\nT  N306043.86 W0913637.26\n"
            "T  N343.86 W0913637.26\n",
            {"300360.00 |-0913637.26", "306043.86 |-0913637.26", "343.86 W09|-0913637.26"},
            {2, 3, 4}},
        cas_disposition{"minutes_a_part_en_dm",
                        "U  LAT LON DM\nT  N53 34.3182 E010 14.6460\n",
                        {"53.5719700|+010.2441000"}},
        // In minutes, the lettered layout is read as minutes too.
        cas_disposition{"lettres_en_dm",
                        "U  LAT LON DM\nT  N4530.0000 E00615.0000\n",
                        {"45.5000000|+006.2500000"}},
        cas_disposition{
            "ligne_u_au_milieu",
            "U  LAT LON DM\nT  N3003.73100 W09136.62100\nU  LAT LON DEG\n"
            "T  +47.8563380 +008.0283022\nT  N3003.73100 W09136.62100\n",
            {"30.0621833|-091.6103500", "47.8563380|+008.0283022", "3003.73100|-09136.62100"},
            {5}}),
    essais::nom_du_cas);

INSTANTIATE_TEST_SUITE_P(
    grilles_et_datums, dispositions,
    testing::Values(
        cas_disposition{"utm",
                        "U  UTM UPS\nT  15S 0345695 4312736 23-MAR-94 09:31:58 -9999\n"
                        "T  56H 334786 6252080\n",
                        {"38.9500029|-094.7806693", "-33.8586639|+151.2140229"}},
        cas_disposition{"ups", "U  UTM UPS\nT  B 2500000 1500000\n", {"-83.6373176|+135.0000000"}},
        cas_disposition{"utm_hors_regle",
                        "U  UTM UPS\nT  15I 0345695 4312736\nT  61S 345695 4312736\n"
                        "T  1Z 2500000 1500000\nT  15S 1345695 4312736\nT  +47.5 +8.5\n"
                        "T  N53 34.3182 E010 14.6460\n",
                        {"|", "- 345695 43|", "|", "- 1345695 4|", "|", "53 34.3182|+010 14.6460"},
                        {2, 3, 4, 5, 6, 7}},
        cas_disposition{"datum_europeen",
                        datum_europeen + "T  +48.85 +2.35\nU  UTM UPS\nT  31U 483000 5411000\n",
                        {"48.8490853|+002.3487145", "48.8498618|+002.7670030"}},
        // Lettered degrees are moved too; a lettered line that is not exactly two numbers
        // keeps its old reading.
        cas_disposition{"datum_et_lettres",
                        datum_europeen + "T  N48.8500000 E002.3500000\nT  S48.85 W002.35\n"
                                         "T  N48.85 E2.35 x N1\nT  N48.85 SEP\n",
                        {"48.8490853|+002.3487145", "-48.8504628|-002.3513827",
                         "48.8490853|+002.3487145", "-EP|+P"},
                        {5}},
        cas_disposition{"datum_wgs84", datum_wgs84 + "T  +48.85 +2.35\n", {"48.85|+2.35"}},
        cas_disposition{"datum_puis_wgs84",
                        datum_europeen + "T  +48.85 +2.35\n" + datum_wgs84 + "T  +48.85 +2.35\n",
                        {"48.8490853|+002.3487145", "48.85|+2.35"}},
        cas_disposition{"datum_illisible",
                        "M  G European 1950 005 -2.51e+02 x -8.7e+01 -9.8e+01 -1.21e+02\n"
                        "T  +48.85 +2.35\n",
                        {"48.85|+2.35"}}),
    essais::nom_du_cas);

INSTANTIATE_TEST_SUITE_P(
    routes, dispositions,
    testing::Values(
        cas_disposition{
            "deux_routes",
            "R  01 ROUTE A\n"
            "W  CASCI1 +43.6569939 +011.1877604 13-AUG-00 16:35:28 -9999 SAN CASCIANO\n"
            "W  SAN CA -43.5 -11.5 x\n"
            "R  02 ROUTE B\n"
            "W  WPT001 N53.5694885 E010.0320044 13-AUG-00\n"
            "W  WPT002 S53.5 W010.25\n",
            {"43.6569939|+011.1877604", "-43.5|-11.5", "53.5694885|+010.0320044", "-53.5|-010.25"}},
        cas_disposition{"route_en_dm",
                        "U  LAT LON DM\nR  01\nW  CASCI1 N4339.41963 E01111.26562 x\n"
                        "W  MINUTE N43 39.41963 E011 11.26562 x\n",
                        {"43.6569938|+011.1877603", "43.6569938|+011.1877603"}},
        cas_disposition{"route_en_utm",
                        "U  UTM UPS\nR  01\nW  PT0001 15S 0345695 4312736\n",
                        {"38.9500029|-094.7806693"}},
        cas_disposition{"route_avec_datum",
                        datum_europeen + "R  01\nW  PARIS1 +48.85 +2.35\n",
                        {"48.8490853|+002.3487145"}},
        // A waypoint whose position is not recognised is left out.
        cas_disposition{"point_illisible_omis",
                        "R  01\nW  BAD001 N45.1 SEP\nW  BAD002\nW  GOOD01 +45.5 +6.5\n",
                        {"45.5|+6.5"}},
        cas_disposition{"points_sans_route", "W  CASCI1 +43.6569939 +011.1877604\n", {}},
        cas_disposition{"points_avant_la_route",
                        "W  AVANT1 +1.5 +2.5\nR  01\nW  APRES1 +3.5 +4.5\n",
                        {"3.5|+4.5"}},
        // Track points win over routes, wherever they stand.
        cas_disposition{"trace_et_route",
                        "R  01\nW  CASCI1 +43.6569939 +011.1877604\nT  +47.5 +8.5\n"
                        "R  02\nW  CASCI2 +43.5 +11.5\n",
                        {"47.5|+8.5"}},
        cas_disposition{"trace_vide_et_route_sans_point", "R  01\n", {}}),
    essais::nom_du_cas);

TEST(bilan_lecture, garde_dix_lignes_et_compte_les_autres) {
    std::string contenu = "H  x\n";
    for (int k = 0; k < 25; ++k) contenu += "T  ?\n";
    bilan_lecture bilan;
    etapes_lues(contenu, &bilan);
    EXPECT_EQ(bilan.nb_non_reconnues, 25);
    ASSERT_EQ(bilan.nb_lignes_gardees(), 10u);
    EXPECT_EQ(bilan.premieres_non_reconnues[0], 2);
    EXPECT_EQ(bilan.premieres_non_reconnues[9], 11);
}

}  // namespace
}  // namespace trelvix
