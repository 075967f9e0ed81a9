#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/lecture/lecture_positions.h"
#include "conversion/lecture/lire_pcx5.h"
#include "tests/commun/nom_du_cas.h"
#include "tests/conversion/etapes_lues.h"

namespace trelvix {
namespace {

using essais::decrire;
using essais::etapes_lues;
using namespace std::string_literals;

struct cas_ligne {
    const char* nom;
    std::string ligne;
    // The two copied texts joined by a bar; a side stays empty when nothing was copied for it, so
    // "|" is a line without a position.
    std::string attendu;
};

class lire_position_lettree : public testing::TestWithParam<cas_ligne> {};

TEST_P(lire_position_lettree, remplit_la_cellule) {
    Etape cellule;
    trelvix::lire_position_lettree(GetParam().ligne, cellule);  // the function, not the suite
    EXPECT_EQ(decrire(cellule), GetParam().attendu);
}

// Puts the marker at index 101, where the scan no longer looks; after 98 blanks, at index 99, it
// is still found.
const std::string cent_blancs(100, ' ');

// A latitude keeps ten bytes after its marker and a longitude eleven, the sign not counted. So
// "S33.1 E151.2 29-NOV-04" gives "-" with "33.1 E151." and "+" with "151.2 29-NO". The
// hundred-byte limit is on where a marker stands, not on the text copied: an N after 93 blanks
// still gets its ten bytes.
INSTANTIATE_TEST_SUITE_P(
    regles, lire_position_lettree,
    testing::Values(
        cas_ligne{"piste_ordinaire", "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416",
                  "45.1234567|+006.1234567"},
        cas_ligne{"ouest", "T  N45.1234567 W073.1234567 15-SEP-04", "45.1234567|-073.1234567"},
        cas_ligne{"sud_est", "T  S33.8567844 E151.2152967 29-NOV-04", "-33.8567844|+151.2152967"},
        cas_ligne{"sud_ouest", "T  S22.9068467 W043.1728965 01-JAN-05", "-22.9068467|-043.1728965"},
        cas_ligne{"t_seul", "T", "|"}, cas_ligne{"sans_marqueur", "T 12.5 13.25 hello", "|"},
        cas_ligne{"latitude_seule", "T N45.12", "45.12|"},
        cas_ligne{"longitude_seule", "T E006.5", "|+006.5"},
        // Without a longitude marker the scan runs on: the last latitude marker wins.
        cas_ligne{"deux_n_sans_longitude", "T N45.1 foo N46.2", "46.2|"},
        // An "S" after the "N" replaces the latitude, and its "E" marks a longitude.
        cas_ligne{"s_apres_n_sans_longitude", "T N45.1 SEP", "-EP|+P"},
        cas_ligne{"e_puis_w_avant_n", "T E1 W2 N3", "3|-2 N3"},
        // The scan stops as soon as both have been seen: a later month's "N" changes nothing.
        cas_ligne{"mois_apres_les_deux", "T S33.1 E151.2 29-NOV-04", "-33.1 E151.|+151.2 29-NO"},
        // Markers inside a copied text count too.
        cas_ligne{"e_dans_la_latitude", "T N4E5678901234", "4E56789012|+5678901234"},
        cas_ligne{"n_en_fin_de_ligne", "T E12 N", "|+12 N"},
        cas_ligne{"textes_courts", "T E1N2", "2|+1N2"},
        cas_ligne{"latitude_tronquee_a_10", "T N123456789012345", "1234567890|"},
        cas_ligne{"longitude_tronquee_a_11", "T W123456789012345", "|-12345678901"},
        cas_ligne{"minuscules_ignorees", "T n45 e6 w7 s8", "|"},
        cas_ligne{"marqueur_en_position_100", "T" + std::string(98, ' ') + "N0123456789AB",
                  "0123456789|"},
        cas_ligne{"marqueur_en_position_101", "T" + cent_blancs + "N0123456789", "|"},
        cas_ligne{"n_en_position_95", "T" + std::string(93, ' ') + "N123456789ABCDEF",
                  "123456789A|"},
        cas_ligne{"octets_quelconques",
                  "T N\x00\xE9<&>\x1B"
                  "abc E\xFFz"s,
                  "\x00\xE9<&>\x1B"
                  "abc |+\xFFz"s}),
    essais::nom_du_cas);

struct cas_fichier {
    const char* nom;
    std::string contenu;
    std::vector<std::string> attendu;
};

class lire_PCX5_table : public testing::TestWithParam<cas_fichier> {};

TEST_P(lire_PCX5_table, lit_les_lignes_de_points) {
    EXPECT_EQ(etapes_lues(GetParam().contenu), GetParam().attendu);
}

// A point line has T as its first byte once carriage returns are dropped, so a blank or a byte
// order mark before it rules it out, while "\rT N4 E5" counts. Dropping them also joins "N1\r2"
// into "N12". Ctrl-Z ends the file wherever it stands: the line begun before it is kept, as "3
// E4", and the N6 line after it is not read.
INSTANTIATE_TEST_SUITE_P(
    lignes, lire_PCX5_table,
    testing::Values(
        cas_fichier{"vide", "", {}},
        cas_fichier{"sans_point", "H  SOFTWARE NAME & VERSION\r\nI  PCX5 2.09\r\n\r\n", {}},
        cas_fichier{"crlf_et_lf", "T N1 E2\r\nT N3 W4\nT N5 E6", {"1 E2|+2", "3 W4|-4", "5 E6|+6"}},
        cas_fichier{"t_precede_d_autre_chose",
                    " T N1 E2\nt N1 E2\n\xEF\xBB\xBFT N1 E2\nT N9 E9",
                    {"9 E9|+9"}},
        cas_fichier{"cr_isole_efface", "T N1\r2 E3\n\rT N4 E5\r\r\n", {"12 E3|+3", "4 E5|+5"}},
        cas_fichier{"ctrl_z_premier_octet", "\x1AT N1 E2\n", {}},
        cas_fichier{"ctrl_z_en_debut_de_ligne", "T N1 E2\n\x1AT N3 E4\n", {"1 E2|+2"}},
        cas_fichier{"ctrl_z_dans_une_ligne",
                    "T N1 E2\nT N3 E4\x1A"
                    "5\nT N6 E7\n",
                    {"1 E2|+2", "3 E4|+4"}},
        cas_fichier{"derniere_ligne_sans_fin", "T N1 E2\nT", {"1 E2|+2", "|"}},
        cas_fichier{"lignes_vides", "\n\n\nT\n\n", {"|"}},
        // A line of any length: only its start matters, the next line is still found.
        cas_fichier{"ligne_tres_longue",
                    "T N1 E2" + std::string(300000, 'x') + "\nT N3 W4\n",
                    {"1 E2xxxxxx|+2xxxxxxxxxx", "3 W4|-4"}}),
    essais::nom_du_cas);

TEST(lire_PCX5, compte_au_dela_de_dix_mille_points) {
    std::string contenu;
    for (int i = 0; i < 25000; ++i) contenu += "T  N45." + std::to_string(i) + " E006.5\r\n";
    std::vector<std::string> lues = etapes_lues(contenu);
    ASSERT_EQ(lues.size(), 25000u);
    // The ten-byte latitude takes in part of the longitude when the number is short: "45.0 E006."
    // here, but "45.24999 E" for the last point.
    EXPECT_EQ(lues[0], "45.0 E006.|+006.5");
    EXPECT_EQ(lues[24999], "45.24999 E|+006.5");
}

}  // namespace
}  // namespace trelvix
