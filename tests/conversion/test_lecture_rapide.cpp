// The common layouts read by their shape give every line they take exactly what the exact
// rules give it, a lettered line being then of its layout to the letter; every other line
// falls back to the rules, its cell untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "conversion/lecture/lecture_positions.h"
#include "conversion/lecture/lecture_rapide.h"
#include "tests/conversion/comparaison_lecture_rapide.h"
#include "tests/conversion/etapes_lues.h"
#include "tests/conversion/lignes_alterees.h"

namespace trelvix {
namespace {

using essais::decrire;

// Compares in degrees, the system these layouts are read in.
void comparer(const std::string& ligne, essais::bilan_comparaison& bilan) {
    essais::comparer(ligne, "U  LAT LON DEG", bilan);
}

// Lines of both layouts as receivers write them, and near misses of every kind.
const std::vector<std::string> lignes_de_base = {
    "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416",
    "T  S33.8567844 W151.2152967 29-NOV-04 08:00:00 -9999",
    "T  N90.0000000 E180.0000000",
    "T  S90.0000000 W180.0000000 ",
    "T  N90.0000001 E006.1234567 29-JUN-04",
    "T  N45.1234567 E180.0000001 29-JUN-04",
    "T  N45.1234567 E006.1234567",
    "T\tN45.1234567\tE006.1234567\t29-JUN-04",
    "T N45.1234567  E006.1234567 x",
    "TN45.1234567 E006.1234567",
    "T  N45.123456 E006.1234567 29-JUN-04",
    "T  N45.12345678 E006.1234567 29-JUN-04",
    "T  N45.1234567 E06.1234567 29-JUN-04",
    "T  N45.1234567 E0006.1234567 29-JUN-04",
    "T  N45.1234567E006.1234567 29-JUN-04",
    "T  N45.1234567 E006.1234567X29-JUN-04",
    "T  N451.234567 E006.1234567",
    "T  N45.1234567 N006.1234567",
    "T  N45.1234567 S006.1234567 E006.1234567",
    "T  E006.1234567 N45.1234567",
    "T  N45.1234567 " + std::string(84, ' ') + "E006.1234567",
    "T  N45.1234567 " + std::string(85, ' ') + "E006.1234567",
    "T  +47.8563380 +008.0283022 07-SEP-05 10:12:06 1235",
    "T  -47.8563380 -008.0283022 07-SEP-05 10:12:06 1235",
    "T  47.8563380 008.0283022 07-SEP-05",
    "T  +47.8563380 008.0283022",
    "T  +90.0000000 +180.0000000",
    "T  -90.0000001 +008.0283022",
    "T  +47.8563380 +180.0000001",
    "T  +47.856338 +008.0283022 07-SEP-05",
    "T  +47.85633801 +008.0283022 07-SEP-05",
    "T  +47.8563380 +08.0283022 07-SEP-05",
    "T  +47.8563380\t\t+008.0283022\t07-SEP-05",
    "T  +47.8563380+008.0283022",
    "T  +47.8563380 +008.0283022X",
    "T  ++47.856338 +008.0283022",
    "T  +-47.856338 +008.0283022",
    "T  +47.8563380 -+008.028302",
    "T  4785633800 +008.0283022",
    "T  +047.856338 +008.0283022",
    "T  +47.8563380",
    "T  +47.8563380 ",
    "T",
    "T  ",
    "T  N",
    "T  +",
};

TEST(lire_trace_rapide, donne_ce_que_donnent_les_regles_ou_renvoie_la_ligne) {
    essais::bilan_comparaison bilan;
    for (const std::string& ligne : lignes_de_base) comparer(ligne, bilan);
    EXPECT_GE(bilan.rapides, 12u);
    EXPECT_GE(bilan.renvoyees, 25u);
}

// Every line of the table with each of its bytes replaced in turn by bytes that change its
// shape: a digit, the point, a blank, a tab, a letter of a coordinate, a sign, another byte.
TEST(lire_trace_rapide, lignes_alterees_octet_par_octet) {
    const std::string remplacants = "09.  \tNSEW+-x\x80";
    essais::bilan_comparaison bilan;
    essais::pour_chaque_ligne_alteree(lignes_de_base, remplacants,
                                      [&](const std::string& ligne) { comparer(ligne, bilan); });
    EXPECT_GE(bilan.rapides, 1000u);
    EXPECT_GE(bilan.renvoyees, 10000u);
}

// Positions drawn at random over the whole globe, in both layouts, with blanks drawn too.
TEST(lire_trace_rapide, positions_tirees_au_hasard) {
    std::mt19937_64 hasard(24);
    std::uniform_int_distribution<int> latitude(0, 90), longitude(0, 180), decimales(0, 9999999),
        blancs(0, 3), choix(0, 1);
    essais::bilan_comparaison bilan;
    for (int k = 0; k < 20000; ++k) {
        char ligne[96];
        std::string avant(static_cast<std::size_t>(blancs(hasard)), choix(hasard) ? ' ' : '\t');
        std::string entre(static_cast<std::size_t>(blancs(hasard)), ' ');
        int lat = latitude(hasard), lon = longitude(hasard);
        int dlat = lat == 90 && choix(hasard) ? 0 : decimales(hasard);
        int dlon = lon == 180 && choix(hasard) ? 0 : decimales(hasard);
        if (choix(hasard))
            std::snprintf(ligne, sizeof ligne, "T%s%c%02d.%07d%sE%03d.%07d 29-JUN-04 14:02:18",
                          avant.c_str(), choix(hasard) ? 'N' : 'S', lat, dlat, entre.c_str(), lon,
                          dlon);
        else
            std::snprintf(ligne, sizeof ligne, "T%s%c%02d.%07d%s%c%03d.%07d 07-SEP-05",
                          avant.c_str(), choix(hasard) ? '+' : '-', lat, dlat, entre.c_str(),
                          choix(hasard) ? '+' : '-', lon, dlon);
        comparer(ligne, bilan);
    }
    EXPECT_GE(bilan.rapides, 10000u);
}

// A block's lines read at once: the lot takes, in order, the lines that lie whole in the bytes,
// ended by LF or CR LF with no other CR, and that a fast reading of the system takes (their
// text cut at the length a line keeps), and stops at the first other line or when full. A
// whole track-point line that no fast reading takes is taken too, its text left for the exact
// rules.
TEST(lire_lot_rapide, prend_les_lignes_entieres_que_prend_la_lecture_rapide) {
    const std::string lettree = "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416";
    const std::string signee = "T  -47.8563380 +008.0283022 07-SEP-05 10:12:06 1235";
    const std::string a_part = "T  N53 34.3182 E010 14.6460 13-JUN-05 07:11:32 38";
    const std::string colles = "T  N3003.73100 W09136.62100 25-MAY-02 17:06:21 1";
    const std::string secondes = "T  N300343.86 W0913637.26 25-MAY-02 17:06:21 1";
    using enum systeme_coordonnees;
    struct cas {
        const char* nom;
        std::string octets;
        std::size_t prises;  // lines the lot takes
        systeme_coordonnees systeme = degres;
        std::string laissee = {};  // the line left to the exact rules, if any
    };
    std::string soixante_dix;
    for (int k = 0; k < 70; ++k) soixante_dix += (k % 2 ? lettree : signee) + "\r\n";
    const std::vector<cas> cas_essayes = {
        {"CR LF", lettree + "\r\n" + signee + "\r\n" + lettree + "\r\n", 3},
        {"LF", lettree + "\n" + signee + "\n", 2},
        {"then a header", lettree + "\r\nH  LATITUDE\r\n" + lettree + "\r\n", 1},
        {"a lone CR in the line", lettree + "\r\n" + lettree + "\rx\r\n" + lettree + "\r\n", 1},
        {"a CR before CR LF", lettree + "\r\r\n", 0},
        {"the last line without its end", lettree + "\r\n" + lettree, 1},
        {"CR LF cut by the block's end", lettree + "\r\n" + lettree + "\r", 1},
        {"nothing after the numbers", "T  N45.1234567 E006.1234567\r\n" + lettree + "\n", 2},
        {"tabs and one blank", "T\tN45.1234567\tE006.1234567\r\nT +47.8563380 +008.0283022 x\n", 2},
        {"a line longer than kept", lettree + std::string(200, 'x') + "\r\n" + lettree + "\n", 2},
        {"a position out of range", lettree + "\n" + "T  N91.0000000 E006.1234567 x\n", 1, degres,
         "T  N91.0000000 E006.1234567 x"},
        {"letters then a sign", "T  N45.1234567 +006.1234567 x\r\n" + lettree + "\n", 0, degres,
         "T  N45.1234567 +006.1234567 x"},
        {"a long line left, cut", "T  x" + std::string(200, 'x') + "\n", 0, degres,
         "T  x" + std::string(107, 'x')},
        {"more lines than the lot holds", soixante_dix, lot_etapes::taille_max},
        {"empty", "", 0},
        {"minutes apart among degrees", lettree + "\r\n" + a_part + "\r\n" + signee + "\r\n", 3},
        {"degrees and minutes packed", colles + "\r\n" + colles + "\n" + a_part + "\r\n", 3,
         degres_minutes},
        {"with seconds", secondes + "\r\n" + secondes + "\r\nW  x\r\n", 2, degres_minutes_secondes},
        {"no degrees in that system", signee + "\r\n", 0, degres_minutes, signee},
        {"a grid", "T  15S 0345695 4312736 x\r\n", 0, utm_ups},
    };
    for (const cas& c : cas_essayes) {
        SCOPED_TRACE(c.nom);
        lot_etapes lot;
        lot.nombre = 0;
        const std::uint64_t avant = 1000;
        std::string_view laissee;
        std::size_t lus = lire_lot_rapide(c.octets, avant, c.systeme, lot, laissee);
        ASSERT_EQ(lot.nombre, c.prises);
        // Each line taken, as the line-by-line reading sees it.
        std::size_t debut = 0;
        for (std::size_t k = 0; k < lot.nombre; ++k) {
            std::size_t lf = c.octets.find('\n', debut);
            ASSERT_NE(lf, std::string::npos);
            std::size_t taille = lf - debut - (c.octets[lf - 1] == '\r' ? 1 : 0);
            std::string texte = c.octets.substr(debut, std::min<std::size_t>(taille, 111));
            Etape attendue;
            ASSERT_TRUE(lire_trace_rapide(texte, c.systeme, attendue)) << texte;
            EXPECT_EQ(decrire(lot.cellules[k]), decrire(attendue)) << texte;
            debut = lf + 1;
            EXPECT_EQ(lot.octets_lus[k], avant + debut);
        }
        EXPECT_EQ(std::string(laissee), c.laissee);
        EXPECT_EQ(laissee.data() != nullptr, !c.laissee.empty());
        if (!c.laissee.empty()) debut = c.octets.find('\n', debut) + 1;
        EXPECT_EQ(lus, debut);
    }
}

// The state in which the shapes may be read first: degrees under WGS 84, as written.
TEST(lire_trace_rapide, seulement_pour_les_positions_telles_quelles) {
    lecture_positions lecture;
    EXPECT_TRUE(lecture.positions_telles_quelles());
    lecture.lire_systeme("U  LAT LON DM");
    EXPECT_FALSE(lecture.positions_telles_quelles());
    lecture.lire_systeme("U  LAT LON DEG");
    EXPECT_TRUE(lecture.positions_telles_quelles());
    lecture.lire_datum(
        "M  G European 1950        035 -2.510000e+02 -1.419270e-05 -8.700000e+01 "
        "-9.800000e+01 -1.210000e+02");
    EXPECT_FALSE(lecture.positions_telles_quelles());
}

}  // namespace
}  // namespace trelvix
