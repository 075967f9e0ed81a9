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
// - Datums named by "G" (CompeGPS) and "D" (G7ToWin) lines: cct on Molodensky's shift with the
//   ellipsoid PROJ knows by name and the datum table's parameters,
//     echo "lon lat" | cct -d 10 -z 0 -t 0 +proj=pipeline +step +proj=unitconvert
//       +xy_in=deg +xy_out=rad +step +proj=molodensky +ellps=E +da=.. +df=.. +dx=.. +dy=.. +dz=..
//       +step +proj=unitconvert +xy_in=rad +xy_out=deg
//   checked against the shift through geocentric coordinates,
//     echo "lon lat" | cs2cs -f %.10f +proj=longlat +ellps=E +towgs84=DX,DY,DZ
//       +to +proj=longlat +datum=WGS84
//   (the two agree within 3e-7 degrees; where their 7th decimal differs, the row expects
//   Molodensky's, the shift the program applies):
//     WGS72 +da=2 +df=0.3121057e-7 0,0,4.5: 2.35 48.85 -> 2.3500000000 48.8500284619
//       (cs2cs 48.8500284618); 10.46348 53.64352 -> 10.4634800000 53.6435457354
//     clrk66 +da=-69.4 +df=-0.37264639e-4 -8,160,176: -94.78 38.95 -> -94.7802457617
//       38.9500380457 (cs2cs -94.7802457696 38.9500380593)
//     GRS80 +da=0 +df=-0.16e-10 0,0,0: -94.78 38.95 -> -94.7800000000 38.9499999991
//     airy +da=573.604 +df=0.11960023e-4 375,-111,431: -0.12 51.5 -> -0.1215873309
//       51.5004574368 (cs2cs -0.1215871812 51.5004574436)
//     clrk80ign +da=-112.2 +df=-0.54738855e-4 -168,-60,320: 2.35 48.85 -> 2.3492770485
//       48.8499306962 (cs2cs 2.3492770192 48.8499307604)
//     bessel +da=739.845 +df=0.10037483e-4 606,23,413: 13.4 52.5 -> 13.3982612366
//       52.4985959648 (cs2cs 13.3982615024 52.4985961765)
// - G7ToWin's UTM with decimals:
//     echo "633951.5 3326484.2" | cs2cs -f %.10f +proj=utm +zone=15 +datum=WGS84
//       +to +proj=longlat +datum=WGS84 -> -91.6103504629 30.0621342246
//     the same with +ellps=WGS72 +towgs84=0,0,4.5 -> -91.6103499078 30.0621787354
//       (cct, +inv +proj=utm +zone=15 +ellps=WGS72 then the Molodensky step above: the same)
// - CompeGPS's degrees and G7ToWin's minutes: python3 -c "print('%010.7f %011.7f' %
//   (51.31295, 12.4131666667))" -> 51.3129500 012.4131667; (53+38.6112/60, 10+27.8088/60)
//   -> 53.6435200 010.4634800.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/lecture/lecture_positions.h"
#include "tests/commun/nom_du_cas.h"
#include "tests/conversion/etapes_lues.h"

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
        // A shift so large that the position stays off the globe is not worked out: the
        // lines keep their lettered reading and are reported, an exact lettered line too.
        cas_disposition{"datum_hors_du_globe",
                        "M  G Hors du globe         999 +0.000000e+00 +0.000000e+00 "
                        "+1.000000e+09 +0.000000e+00 +0.000000e+00\n"
                        "T  N45.1234567 E006.1234567\nT  +45.1234567 +006.1234567\n"
                        "T  N45 07.4074 E006 07.4074\nU  UTM UPS\nT  31U 483000 5411000\n",
                        {"45.1234567|+006.1234567", "|", "45 07.4074|+006 07.4074", "|"},
                        {2, 3, 4, 6}},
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

INSTANTIATE_TEST_SUITE_P(
    compegps, dispositions,
    testing::Values(
        cas_disposition{"nord_est",
                        "G  WGS 84\nU  1\n"
                        "T  A 51.3129500000\xBAN 12.4131666667\xBA"
                        "E 01-MAY-05 13:02:47 N 161.0 0.0 0.0 0.0 0 -1000.0 -1.0 -1 -1.0 -1\n",
                        {"51.3129500|+012.4131667"}},
        cas_disposition{"sud_ouest",
                        "T  A 33.8567844000\xBAS 70.1234567000\xBAW 29-NOV-04 08:00:00 N 0.0\n"
                        "T  A 0.5\xBAS 0.25\xBA"
                        "E x\n",
                        {"-33.8567844|-070.1234567", "-00.5000000|+000.2500000"}},
        // The degree sign as CompeGPS writes it (0xBA), in UTF-8, and the true degree sign.
        cas_disposition{"quatre_signes_degre",
                        "T  A 45.5\xBAN 6.25\xBA"
                        "E\nT  A 45.5\xC2\xBAN 6.25\xC2\xBA"
                        "E\nT  A 45.5\xB0N 6.25\xB0"
                        "E\nT  A 45.5\xC2\xB0N 6.25\xC2\xB0"
                        "E\n",
                        {"45.5000000|+006.2500000", "45.5000000|+006.2500000",
                         "45.5000000|+006.2500000", "45.5000000|+006.2500000"}},
        // In a file of minutes or of a grid the layout still says how to read it.
        cas_disposition{
            "apres_ligne_u", "U  UTM UPS\nT  A 45.5\xBAN 6.25\xBAW\n", {"45.5000000|-006.2500000"}},
        // Anything else keeps the lettered reading: a flag of two letters, no sign, no
        // hemisphere, the hemispheres swapped, off the globe, a sign before the number.
        cas_disposition{"hors_regle",
                        "T  AB 45.5\xBAN 6.25\xBA"
                        "E\nT  A 45.5N 6.25E\nT  A 45.5\xBA 6.25\xBA\n"
                        "T  A 6.25\xBA"
                        "E 45.5\xBAN\nT  A 90.5\xBAN 6.25\xBA"
                        "E\nT  A -45.5\xBAN 6.25\xBA"
                        "E\n",
                        {" 6.25\xBA"
                         "E|+",
                         " 6.25E|+", "|", "|+ 45.5\xBAN",
                         " 6.25\xBA"
                         "E|+",
                         " 6.25\xBA"
                         "E|+"},
                        {1, 2, 3, 4, 5, 6}}),
    essais::nom_du_cas);

INSTANTIATE_TEST_SUITE_P(
    g7towin, dispositions,
    testing::Values(
        cas_disposition{"dmm",
                        "Version 2:G7T\nDescription: x\nD WGS-84\nM DMM\n"
                        "T  N53 38.6112 E010 27.8088 Fri Aug 31 12:34:52 2007 ; 12\n"
                        "T  N5338.6112 E01027.8088 Fri Aug 31 12:34:52 2007\n",
                        {"53.6435200|+010.4634800", "53.6435200|+010.4634800"}},
        cas_disposition{"ddd",
                        "Version 2:G7T\nM DDD\nT  N53.643520 E010.463480 Fri Aug 31\n"
                        "T  S53.643520 W010.463480 Fri Aug 31\n",
                        {"53.643520|+010.463480", "-53.643520|-010.463480"}},
        cas_disposition{"utm_avec_decimales",
                        "Version 2:G7T\nM UTM\nD WGS-84\n"
                        "T  15R  633951.5  3326484.2 Sat May 25 17:06:21 2002 ;\n",
                        {"30.0621342|-091.6103505"}},
        cas_disposition{"utm_wgs72",
                        "Version 2:G7T\nM UTM\nD WGS-72\n"
                        "T  15R  633951.5  3326484.2 Sat May 25 17:06:21 2002 ;\n",
                        {"30.0621787|-091.6103499"}},
        cas_disposition{"dmm_wgs72",
                        "Version 2:G7T\nD WGS 72\nM DMM\nT  N53 38.6112 E010 27.8088 x\n",
                        {"53.6435457|+010.4634800"}},
        // "M" and "D" lines name a layout and a datum only in a G7ToWin file; elsewhere an
        // "M" line is a datum's, and here says nothing usable.
        cas_disposition{"sans_premiere_ligne",
                        "M UTM\nD WGS-72\nT  15R 633951.5 3326484.2 x\nT  +48.85 +2.35\n",
                        {"|", "48.85|+2.35"},
                        {3}},
        cas_disposition{"premiere_ligne_seulement",
                        "H  x\nVersion 2:G7T\nM UTM\nT  15R 633951.5 3326484.2 x\n",
                        {"|"},
                        {4}}),
    essais::nom_du_cas);

INSTANTIATE_TEST_SUITE_P(
    datums_nommes, dispositions,
    testing::Values(
        cas_disposition{"wgs84_sans_decalage",
                        "G  WGS 84\nT  +48.85 +2.35\nVersion 2:G7T\nD WGS-84\nT  +48.85 +2.35\n",
                        {"48.85|+2.35", "48.85|+2.35"}},
        cas_disposition{"wgs72",
                        "G  WGS 72\nT  +48.85 +2.35\nG  WGS-72\nT  +48.85 +2.35\n",
                        {"48.8500285|+002.3500000", "48.8500285|+002.3500000"}},
        cas_disposition{"european_1950",
                        "G  European 1950\nT  A 48.85\xBAN 2.35\xBA"
                        "E\nT  N48.8500000 E002.3500000\n",
                        {"48.8490853|+002.3487145", "48.8490853|+002.3487145"}},
        cas_disposition{
            "nad27_conus", "G  NAD27 CONUS\nT  +38.95 -94.78\n", {"38.9500380|-094.7802458"}},
        cas_disposition{"nad83", "G  NAD83\nT  +38.95 -94.78\n", {"38.9500000|-094.7800000"}},
        cas_disposition{"osgb36", "G  OSGB36\nT  +51.5 -0.12\n", {"51.5004574|-000.1215873"}},
        cas_disposition{"ntf", "G  NTF\nT  +48.85 +2.35\n", {"48.8499307|+002.3492770"}},
        cas_disposition{"potsdam_rauenberg",
                        "G  Potsdam/Rauenberg\nT  +52.5 +13.4\nG  Potsdam Rauenberg DHDN\n"
                        "T  +52.5 +13.4\n",
                        {"52.4985960|+013.3982612", "52.4985960|+013.3982612"}},
        // An unknown name leaves the positions as read; so does WGS 84 after another datum.
        cas_disposition{"inconnu_puis_wgs84",
                        datum_europeen + "G  Tokyo\nT  +48.85 +2.35\n" + "G  NTF\nG  WGS 84\n" +
                            "T  +48.85 +2.35\n",
                        {"48.85|+2.35", "48.85|+2.35"}},
        // A "D" line names the datum in a G7ToWin file only.
        cas_disposition{"d_hors_g7towin", "D NTF\nT  +48.85 +2.35\n", {"48.85|+2.35"}}),
    essais::nom_du_cas);

INSTANTIATE_TEST_SUITE_P(
    routes_noms_longs, dispositions,
    testing::Values(
        cas_disposition{"g7towin_dmm",
                        "Version 2:G7T\nM DMM\nD WGS-84\nR 0 Tour\n"
                        "W  bei D 22959 Lin N53 38.6112 E010 27.8088 Fri Aug 31 12:34:52 2007\n"
                        "W  Hof N53 38.6112 E010 27.8088 Fri Aug 31 12:34:52 2007\n",
                        {"53.6435200|+010.4634800", "53.6435200|+010.4634800"}},
        cas_disposition{"degres_signes",
                        "R  01\nW  MONT BLANC +45.8326000 +006.8652000 13-AUG-00 16:35:28 -9999\n"
                        "W  COL DE LA CROIX N45.1 E6.5 x\n",
                        {"45.8326000|+006.8652000", "45.1|+6.5"}},
        cas_disposition{"compegps",
                        "R  01\nW  Refuge du Gouter A 45.85\xBAN 6.8\xBA"
                        "E 01-MAY-05 x\n",
                        {"45.8500000|+006.8000000"}},
        // The first word is the name's: a name of digits alone is not taken for a position;
        // no run of words that is a position, no step.
        cas_disposition{
            "pas_de_position", "R  01\nW  12 34 CASCADE SEP\nW  45 +45.5 +6.5\n", {"45.5|+6.5"}}),
    essais::nom_du_cas);

// Points a shift takes across the antimeridian or that stand on a pole, under every named
// datum and an "M" line: brought back onto the globe and written as worked out, never
// copied unshifted. Near a pole the shift is made through geocentric coordinates, as cs2cs
// makes it (the pole rows are cs2cs's to the last digit):
//   printf '179.999 51.8\n-179.999 51.8\n10 90\n-10 -90\n' | cs2cs -f %.7f
//     +proj=longlat +ellps=E +towgs84=DX,DY,DZ +to +proj=longlat +datum=WGS84
// elsewhere by Molodensky's formulas (cct, as above, the longitude then taken into
// [-180, 180]), which agree with cs2cs within 6e-7 degrees. "M": DA 739.845, DF
// 1.003748e-5, 1/f of Bessel 1841, -128, 481, 664. The grid row, zone 60 reaching past the
// antimeridian: cs2cs +proj=utm +zone=60 +ellps=clrk66 +towgs84=-8,160,176 gives it exactly.
std::string quatre_points(std::string_view entete) {
    return std::string(entete) +
           "\nT  N51.8000000 E179.9990000\nT  N51.8000000 W179.9990000\n"
           "T  N90.0000000 E010.0000000\nT  S90.0000000 W010.0000000\n";
}

INSTANTIATE_TEST_SUITE_P(
    antimeridien_et_poles, dispositions,
    testing::Values(cas_disposition{"wgs72",
                                    quatre_points("G  WGS 72"),
                                    {"51.8000268|+179.9990000", "51.8000268|-179.9990000",
                                     "90.0000000|+010.0000000", "-90.0000000|-010.0000000"}},
                    cas_disposition{"european_1950",
                                    quatre_points("G  European 1950"),
                                    {"51.7979143|-179.9995794", "51.7979142|-179.9975795",
                                     "89.9988267|-131.5972302", "-89.9988268|-131.5972302"}},
                    cas_disposition{"nad27",
                                    quatre_points("G  NAD27 CONUS"),
                                    {"51.7988417|+179.9966807", "51.7988417|+179.9986807",
                                     "89.9985657|+092.8624052", "-89.9985656|+092.8624052"}},
                    cas_disposition{"nad83",
                                    quatre_points("G  NAD83"),
                                    {"51.8000000|+179.9990000", "51.8000000|-179.9990000",
                                     "90.0000000|+010.0000000", "-90.0000000|-010.0000000"}},
                    cas_disposition{"osgb36",
                                    quatre_points("G  OSGB36"),
                                    {"51.8057283|-179.9993909", "51.8057282|-179.9973907",
                                     "89.9964986|-016.4887537", "-89.9964981|-016.4887537"}},
                    cas_disposition{"ntf",
                                    quatre_points("G  NTF"),
                                    {"51.7975363|+179.9998698", "51.7975363|-179.9981303",
                                     "89.9984029|-160.3461759", "-89.9984027|-160.3461759"}},
                    cas_disposition{"potsdam",
                                    quatre_points("G  Potsdam"),
                                    {"51.8071577|+179.9986664", "51.8071577|-179.9993333",
                                     "89.9945703|+002.1735490", "-89.9945696|+002.1735490"}},
                    cas_disposition{"ligne_m",
                                    quatre_points("M  G Tokyo 125 +7.398450e+02 +1.003748e-05 "
                                                  "-1.280000e+02 +4.810000e+02 +6.640000e+02"),
                                    {"51.8033681|+179.9920265", "51.8033682|+179.9940264",
                                     "89.9955437|+104.9017571", "-89.9955428|+104.9017571"}},
                    cas_disposition{"grille_au_dela_de_180",
                                    "G  NAD27 CONUS\nU  UTM UPS\nT  60V 0900000 6700000\n",
                                    {"60.2398952|-175.7694798"}}),
    essais::nom_du_cas);

struct cas_datum_inconnu {
    const char* nom;
    std::string contenu;
    std::int64_t ligne;
    std::string datum;
};

void PrintTo(const cas_datum_inconnu& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class datum_inconnu : public testing::TestWithParam<cas_datum_inconnu> {};

TEST_P(datum_inconnu, est_note_une_fois) {
    bilan_lecture bilan;
    etapes_lues(GetParam().contenu, &bilan);
    EXPECT_EQ(bilan.ligne_datum_inconnu, GetParam().ligne);
    EXPECT_EQ(bilan.datum_inconnu, GetParam().datum);
}

INSTANTIATE_TEST_SUITE_P(
    datums, datum_inconnu,
    testing::Values(cas_datum_inconnu{"compegps",
                                      "G  Tokyo \nT  A 45.5\xBAN 6.25\xBA"
                                      "E\nG  Pulkovo 1942\n",
                                      1, "Tokyo"},
                    cas_datum_inconnu{"g7towin", "Version 2:G7T\nD WGS-84\nD Hu-Tzu-Shan\n", 3,
                                      "Hu-Tzu-Shan"},
                    cas_datum_inconnu{"connus", "G  European 1950\nG  wgs84\nG\nG  \n", 0, ""},
                    cas_datum_inconnu{"d_hors_g7towin", "D Tokyo\nT  +1 +2\n", 0, ""},
                    // G7ToWin's datum line is "D" and a blank; other words starting with D
                    // are not, as the description line of the file that was taken for one.
                    cas_datum_inconnu{"description_g7towin",
                                      "Version 2:G7T\r\nDescription: Trelvix\r\nM UTM\r\n"
                                      "D WGS-84\r\nDatum: Tokyo\r\nD\r\nD\tTokyo\r\n",
                                      7, "Tokyo"}),
    essais::nom_du_cas);

// Whether lines may be read as written, which a shortcut in front of the layouts relies on:
// only in degrees on WGS 84 in a PCX5 file, whatever set them.
struct cas_telles_quelles {
    const char* nom;
    std::vector<std::string> entetes;
    bool attendu;
};

void PrintTo(const cas_telles_quelles& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class positions_telles_quelles : public testing::TestWithParam<cas_telles_quelles> {};

TEST_P(positions_telles_quelles, seulement_en_degres_wgs84_pcx5) {
    lecture_positions lecture;
    for (std::string ligne : GetParam().entetes) {
        if (ligne.ends_with('\n')) ligne.pop_back();  // as the reader hands a line over
        if (ligne.starts_with("Version")) lecture.lire_premiere_ligne(ligne);
        if (ligne.starts_with('U')) lecture.lire_systeme(ligne);
        if (ligne.starts_with('M')) lecture.lire_datum(ligne);
        if (ligne.starts_with('G') || ligne.starts_with('D')) lecture.lire_nom_datum(ligne);
    }
    EXPECT_EQ(lecture.positions_telles_quelles(), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    entetes, positions_telles_quelles,
    testing::Values(cas_telles_quelles{"aucune", {}, true},
                    cas_telles_quelles{"degres", {"U  LAT LON DEG"}, true},
                    cas_telles_quelles{"minutes", {"U  LAT LON DM"}, false},
                    cas_telles_quelles{"utm", {"U  UTM UPS"}, false},
                    cas_telles_quelles{"ligne_m_europeen", {datum_europeen}, false},
                    cas_telles_quelles{"ligne_m_wgs84", {datum_europeen, datum_wgs84}, true},
                    cas_telles_quelles{"nom_wgs84", {"G  WGS 84"}, true},
                    cas_telles_quelles{"nom_ntf", {"G  NTF"}, false},
                    cas_telles_quelles{"nom_inconnu", {"G  NTF", "G  Tokyo"}, true},
                    cas_telles_quelles{"g7towin", {"Version 2:G7T", "D WGS-84", "M DDD"}, false}),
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

// Common lines are read many at a time: the lines reported after them keep their numbers.
TEST(bilan_lecture, numeros_des_lignes_apres_les_lignes_lues_ensemble) {
    auto repeter = [](std::string_view ligne, int fois) {
        std::string texte;
        for (int k = 0; k < fois; ++k) texte += ligne;
        return texte;
    };
    std::string contenu =
        "H  x\r\n" + repeter("T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416\r\n", 100) +
        "T  ?\r\n" + repeter("T  -47.8563380 +008.0283022 07-SEP-05\n", 70) + "T  ?\n" +
        "U  LAT LON DM\r\n" + repeter("T  N3003.73100 W09136.62100 25-MAY-02 17:06:21 1\r\n", 100) +
        "T  ?\r\n";
    bilan_lecture bilan;
    std::vector<std::string> etapes = etapes_lues(contenu, &bilan);
    EXPECT_EQ(etapes.size(), 273u);
    ASSERT_EQ(bilan.nb_lignes_gardees(), 3u);
    EXPECT_EQ(bilan.premieres_non_reconnues[0], 102);
    EXPECT_EQ(bilan.premieres_non_reconnues[1], 173);
    EXPECT_EQ(bilan.premieres_non_reconnues[2], 275);
}

}  // namespace
}  // namespace trelvix
