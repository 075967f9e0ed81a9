// Positions worked out from numbers, read by their shape, give every line they take exactly
// what the exact rules give it in the same coordinate system; every other line falls back to
// the rules, its cell untouched.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "conversion/lecture/lecture_positions.h"
#include "tests/conversion/comparaison_lecture_rapide.h"
#include "tests/conversion/lignes_alterees.h"

namespace trelvix {
namespace {

using essais::bilan_comparaison;
using essais::comparer;

// The "U" lines of the three systems these layouts are read in.
const std::vector<std::string> lignes_systeme = {"U  LAT LON DM", "U  LAT LON DMS",
                                                 "U  LAT LON DEG"};

// Each line as it stands and followed by a date, a time and an altitude as receivers write
// them: a line of 40 bytes or more, its coordinates in its first 32, is read by the bytes'
// kinds found 32 at a time, a shorter one byte by byte.
void comparer_dans_chaque_systeme(const std::string& ligne, bilan_comparaison& bilan) {
    for (const std::string& systeme : lignes_systeme) {
        comparer(ligne, systeme, bilan);
        comparer(ligne + " 25-MAY-02 17:06:21 12345", systeme, bilan);
    }
}

// Lines of the three layouts as receivers write them, and near misses of every kind.
const std::vector<std::string> lignes_de_base = {
    // degrees and minutes packed
    "T  N3003.73100 W09136.62100 25-MAY-02 17:06:21 1",
    "T  S3003.73100 E09136.62100",
    "T  N0000.00000 E00000.00000",
    "T  S0000.00000 W00000.00000",
    "T  S0000.00001 W00000.00001 ",
    "T  N9000.00000 E18000.00000",
    "T  N9000.00001 E18000.00000",
    "T  N3003.73100 W18000.00001",
    "T  N8959.99999 W17959.99999",
    "T  N3060.00000 W09136.62100",
    "T  N3003.73100 W09160.00000",
    "T  N303.7 W9136.6",
    "T  N03.73100 W09136.62100",
    "T  N103003.731 W09136.62100",
    "T  N3003.731 W109136.62100",
    "T  N3003 W09136.62100",
    "T  N3003. W09136.62100",
    "T  N3003.7310000000000 W09136.6210000000000",
    "T  N3003.73100000000000 W09136.62100",
    "T  N3003.73100 W09136.621000000000000",
    "T  +3003.73100 -09136.62100",
    "T  3003.73100 09136.62100",
    "T  N3003.73100W09136.62100",
    "T  N3003.73100 W09136.62100X",
    "T\tN3003.73100\t\tW09136.62100\t25-MAY-02",
    "TN3003.73100 W09136.62100",
    "T  N3003.73100 N09136.62100",
    "T  W09136.62100 N3003.73100",
    "T  N3003.7a100 W09136.62100",
    "T  N30.03.731 W09136.62100",
    "T  n3003.73100 w09136.62100",
    // degrees, minutes and seconds packed
    "T  N300343.86 W0913637.26 25-MAY-02 17:06:21 1",
    "T  S000000.00 E0000000.00",
    "T  N900000.00 W1800000.00",
    "T  N900000.01 W1800000.00",
    "T  N306043.86 W0913637.26",
    "T  N300360.00 W0913637.26",
    "T  N300359.99 W0915959.99",
    "T  N0343.86 W0913637.26",
    "T  N10300343.86 W0913637.26",
    "T  N300343 W0913637.26",
    "T  N300343.8612345678901 W0913637.26",
    "T  N300343.86123456789012 W0913637.26",
    // degrees and minutes apart
    "T  N53 34.3182 E010 14.6460 13-JUN-05 07:11:32 38",
    "T  S53 34.3182 W010 14.6460",
    "T  N5 4.3 E1 1.5",
    "T  N0 00.0000 W0 00.0000",
    "T  N90 00.0000 E180 00.0000",
    "T  N90 00.0001 E180 00.0000",
    "T  N89 59.9999 W179 59.9999",
    "T  N53 60.0000 E010 14.6460",
    "T  N53 34 E010 14.6460",
    "T  N53 34. E010 14.6460",
    "T  N053 34.3182 E010 14.6460",
    "T  N53 34.3182 E0100 14.6460",
    "T  N53 134.3182 E010 14.6460",
    "T  N53 .3182 E010 14.6460",
    "T  N53 34.3182000000000 E010 14.6460",
    "T  N53 34.31820000000000 E010 14.6460",
    "T\tN53\t34.3182\tE010\t14.6460",
    "T  N53  34.3182  E010  14.6460  x",
    "T  N53 34.3182 E010 14.6460X",
    "T  N53 34.3182 E010",
    "T  N53 34.3182 E010 ",
    "T  N53 34.3182",
    "T  N53",
    "T  N 53 34.3182 E010 14.6460",
    "T  N53 34.3182 E 010 14.6460",
    "T  +53 34.3182 E010 14.6460",
    "T  N53 34.3182 N010 14.6460",
    // lettered and signed degrees, and lines with next to nothing
    "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416",
    "T  +47.8563380 +008.0283022 07-SEP-05 10:12:06 1235",
    "T",
    "T  ",
    "T  N",
    "T  N3",
    "T  N30 ",
};

TEST(lire_trace_rapide_calculee, donne_ce_que_donnent_les_regles_ou_renvoie_la_ligne) {
    bilan_comparaison bilan;
    for (const std::string& ligne : lignes_de_base) comparer_dans_chaque_systeme(ligne, bilan);
    EXPECT_GE(bilan.rapides, 80u);
    EXPECT_GE(bilan.renvoyees, 350u);
}

// Every line of the table with each of its bytes replaced in turn by bytes that change its
// shape: a digit, the point, a blank, a tab, a letter of a coordinate, a sign, another byte.
TEST(lire_trace_rapide_calculee, lignes_alterees_octet_par_octet) {
    const std::string remplacants = "0569.  \tNSEW+-x\x80";
    bilan_comparaison bilan;
    essais::pour_chaque_ligne_alteree(lignes_de_base, remplacants, [&](const std::string& ligne) {
        comparer_dans_chaque_systeme(ligne, bilan);
    });
    EXPECT_GE(bilan.rapides, 15000u);
    EXPECT_GE(bilan.renvoyees, 350000u);
}

// A number of `chiffres` digits from the draw, with zeros in front.
std::string tirer_chiffres(std::mt19937_64& hasard, int chiffres) {
    std::string texte;
    for (int k = 0; k < chiffres; ++k) texte += static_cast<char>('0' + hasard() % 10);
    return texte;
}

// Positions drawn at random over the whole globe, in the three layouts, with the number of
// decimals and the blanks drawn too.
TEST(lire_trace_rapide_calculee, positions_tirees_au_hasard) {
    std::mt19937_64 hasard(2405);
    std::uniform_int_distribution<int> latitude(0, 90), longitude(0, 180), soixante(0, 59),
        decimales(1, 9), blancs(1, 3), choix(0, 1), disposition(0, 2);
    bilan_comparaison bilan;
    for (int k = 0; k < 30000; ++k) {
        char ligne[128];
        std::string avant(static_cast<std::size_t>(blancs(hasard)), choix(hasard) ? ' ' : '\t');
        std::string entre(static_cast<std::size_t>(blancs(hasard)), ' ');
        int lat = latitude(hasard), lon = longitude(hasard);
        char nord = choix(hasard) ? 'N' : 'S', est = choix(hasard) ? 'E' : 'W';
        std::string dlat = tirer_chiffres(hasard, decimales(hasard));
        std::string dlon = tirer_chiffres(hasard, decimales(hasard));
        int mlat = soixante(hasard), mlon = soixante(hasard);
        int slat = soixante(hasard), slon = soixante(hasard);
        switch (disposition(hasard)) {
            case 0:
                std::snprintf(ligne, sizeof ligne,
                              "T%s%c%02d%02d.%s%s%c%03d%02d.%s 25-MAY-02 17:06:21 %d",
                              avant.c_str(), nord, lat, mlat, dlat.c_str(), entre.c_str(), est, lon,
                              mlon, dlon.c_str(), k);
                comparer(ligne, "U  LAT LON DM", bilan);
                break;
            case 1:
                std::snprintf(ligne, sizeof ligne,
                              "T%s%c%02d%02d%02d.%s%s%c%03d%02d%02d.%s 25-MAY-02 17:06:21 %d",
                              avant.c_str(), nord, lat, mlat, slat, dlat.c_str(), entre.c_str(),
                              est, lon, mlon, slon, dlon.c_str(), k);
                comparer(ligne, "U  LAT LON DMS", bilan);
                break;
            default:
                std::snprintf(ligne, sizeof ligne,
                              "T%s%c%02d %02d.%s%s%c%03d %02d.%s 13-JUN-05 07:11:32 %d",
                              avant.c_str(), nord, lat, mlat, dlat.c_str(), entre.c_str(), est, lon,
                              mlon, dlon.c_str(), k);
                comparer(ligne, "U  LAT LON DEG", bilan);
                break;
        }
    }
    EXPECT_GE(bilan.rapides, 29000u);
}

// The state in which worked-out positions may be read first: WGS 84 in a PCX5 file.
TEST(lire_trace_rapide_calculee, seulement_sans_decalage) {
    lecture_positions lecture;
    EXPECT_TRUE(lecture.calculees_sans_decalage());
    lecture.lire_systeme("U  LAT LON DM");
    EXPECT_TRUE(lecture.calculees_sans_decalage());
    EXPECT_EQ(lecture.systeme(), systeme_coordonnees::degres_minutes);
    lecture.lire_datum(
        "M  G European 1950        035 -2.510000e+02 -1.419270e-05 -8.700000e+01 "
        "-9.800000e+01 -1.210000e+02");
    EXPECT_FALSE(lecture.calculees_sans_decalage());
    lecture_positions g7towin;
    g7towin.lire_premiere_ligne("Version 2:G7T");
    EXPECT_FALSE(g7towin.calculees_sans_decalage());
}

}  // namespace
}  // namespace trelvix
