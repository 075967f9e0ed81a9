// The pieces of a GPX written: a step's position as GPX's decimals, derived from its texts;
// the track's texts as XML character data in UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "conversion/ecriture/texte_xml.h"
#include "conversion/etapes/position_decimale.h"
#include "tests/commun/nom_du_cas.h"

namespace trelvix {
namespace {

struct cas_position {
    const char* nom;
    char signe_latitude;
    std::string latitude;
    char signe;
    std::string longitude;
    std::string attendue;  // "lat lon", empty when none
};

void PrintTo(const cas_position& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class position_gpx : public testing::TestWithParam<cas_position> {};

TEST_P(position_gpx, derivee_des_textes) {
    const cas_position& cas = GetParam();
    Etape cellule;
    cellule.signe_latitude = cas.signe_latitude;
    cellule.latitude.copier(cas.latitude);
    cellule.signe = cas.signe;
    cellule.longitude.copier(cas.longitude);
    position_decimale position;
    const bool lue = lire_position_decimale(cellule, position);
    EXPECT_EQ(lue, !cas.attendue.empty());
    if (!lue) return;
    EXPECT_EQ(
        std::string(position.texte_latitude()) + " " + std::string(position.texte_longitude()),
        cas.attendue);
}

INSTANTIATE_TEST_SUITE_P(
    textes, position_gpx,
    testing::Values(
        cas_position{"calculee", 0, "47.8563380", '+', "008.0283022", "47.8563380 8.0283022"},
        cas_position{"sud_ouest", '-', "30.0621833", '-', "091.6103500", "-30.0621833 -91.6103500"},
        cas_position{"signes_dans_les_textes", 0, "+47.856338", 0, "-08.0283022",
                     "47.8563380 -8.0283022"},
        cas_position{"moins_de_decimales", 0, "45.5", '+', "6", "45.5000000 6.0000000"},
        cas_position{"plus_de_decimales_arrondies", 0, "1.23456785", '+', "1.23456784",
                     "1.2345679 1.2345678"},
        cas_position{"arrondi_qui_retient", 0, "9.99999996", '-', "99.99999995",
                     "10.0000000 -100.0000000"},
        cas_position{"zeros_en_tete", 0, "00.0000100", '+', "000.5", "0.0000100 0.5000000"},
        cas_position{"zero_sans_signe", '-', "00.0000000", '-', "000.0000000",
                     "0.0000000 0.0000000"},
        cas_position{"point_en_tete", 0, ".5", '+', "5.", "0.5000000 5.0000000"},
        cas_position{"poles_et_antimeridien", '-', "90.0000000", '-', "180.0000000",
                     "-90.0000000 -180.0000000"},
        cas_position{"meridien_180_ecrit_moins_180", 0, "00.0000000", '+', "180.0000000",
                     "0.0000000 -180.0000000"},
        cas_position{"latitude_au_dela_de_90", 0, "90.0000001", '+', "000.0", ""},
        cas_position{"longitude_au_dela_de_180", 0, "10.0", '+', "180.00001", ""},
        cas_position{"deux_signes", '-', "-10.0", '+', "001.0", ""},
        cas_position{"ligne_recopiee", 0, "4x.123 E00", '+', "006.1", ""},
        cas_position{"lettres", 0, "-12.5 W077.", '-', "077.02 14-J", ""},
        cas_position{"vide", 0, "", '+', "006.1", ""},
        cas_position{"point_seul", 0, ".", '+', "006.1", ""}),
    essais::nom_du_cas);

TEST(texte_xml, utf8_ou_windows_1252_echappe_sans_controles) {
    struct cas {
        std::string donne, attendu;
    };
    for (const cas& c :
         std::vector<cas>{{"Refuge", "Refuge"},
                          {"Caf\xE9 & <bar> \"1\"", "Café &amp; &lt;bar&gt; \"1\""},
                          {"Caf\xC3\xA9", "Café"},
                          {"\x80 \x9C\x81\x8D", "€ œ"},
                          {"a\x01"
                           "b\tc\x7F"
                           "d\r\ne",
                           "ab\tcde"},
                          {"a\xC2\x85"
                           "b",
                           "ab"},
                          {"a\xEF\xBF\xBE"
                           "b",
                           "ab"},
                          {"Retour \xC3\xA0 Saint-Sorlin \xC3", "Retour à Saint-Sorlin "},
                          {"\xE2\x82", "â‚"},
                          {"Caf\xE9", "Café"},
                          {"\xC3\xA9\xE9", "é"},
                          {"\xED\xA0\x80", "í\xC2\xA0€"},
                          {"", ""}}) {
        SCOPED_TRACE(c.donne);
        EXPECT_EQ(texte_xml(c.donne), c.attendu);
    }
}

}  // namespace
}  // namespace trelvix
