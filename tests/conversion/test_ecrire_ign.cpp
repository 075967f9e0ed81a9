#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "conversion/convertir.h"
#include "conversion/ecriture/ecrire_ign.h"
#include "conversion/etapes/table_etapes.h"
#include "conversion/fichiers/fichier_sortie.h"
#include "conversion/fichiers/posix/operations.h"
#include "tests/commun/document_xml.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/commun/nom_du_cas.h"
#include "tests/conversion/etapes_lues.h"

namespace trelvix {
namespace {

using essais::itineraire_attendu;
using namespace std::string_literals;

// Converts `piste` with real files; returns the itinéraire file's bytes.
std::string convertir_piste(const essais::dossier_temporaire& dossier, const std::string& piste) {
    essais::ecrire_fichier(dossier / "piste.txt", piste);
    etat_selection selection{dossier / "piste.txt", true, dossier / "itineraire.rdn", true};
    convertir(selection, [](std::string_view) {});
    return essais::lire_fichier(dossier / "itineraire.rdn");
}

struct cas_itineraire {
    const char* nom;
    std::string piste;
    std::string attendu;
};

class ecrire_IGN_table : public testing::TestWithParam<cas_itineraire> {};

TEST_P(ecrire_IGN_table, ecrit_l_itineraire_octet_pour_octet) {
    essais::dossier_temporaire dossier;
    EXPECT_EQ(convertir_piste(dossier, GetParam().piste), GetParam().attendu);
    EXPECT_TRUE(essais::xml_bien_forme(dossier / "itineraire.rdn"));
}

INSTANTIATE_TEST_SUITE_P(
    itineraires, ecrire_IGN_table,
    testing::Values(
        cas_itineraire{"sans_point", "H  entete\r\n", itineraire_attendu({})},
        cas_itineraire{"fichier_vide", "", itineraire_attendu({})},
        cas_itineraire{"est_et_ouest",
                       "T  N45.1234567 E006.1234567 29-JUN-04\r\nT  N45.1234567 W073.1234567 ",
                       itineraire_attendu({"45.1234567,+006.1234567", "45.1234567,-073.1234567"})},
        cas_itineraire{"hemisphere_sud", "T  S33.8567844 E151.2152967 29-NOV-04\r\n",
                       itineraire_attendu({"-33.8567844,+151.2152967"})},
        cas_itineraire{"textes_manquants", "T N45.5\nT E006.5\nT\n",
                       itineraire_attendu({"45.5,", ",+006.5", ","})},
        // Copied texts cannot add markup, nor bytes an XML document may not hold.
        cas_itineraire{"balisage_et_octets_interdits", "T N<a&b>\x01\x81\xE9 E\x9D\tx]]>\x7F"s,
                       itineraire_attendu({"&lt;a&amp;b&gt;??\xE9 E,+?\tx]]&gt;\x7F"})},
        cas_itineraire{"octet_nul",
                       "T N1\x00"
                       "2 E3"s,
                       itineraire_attendu({"1?2 E3,+3"})}),
    essais::nom_du_cas);

TEST(ecrire_IGN, tailles_des_lignes) {
    // One point with a full latitude, a sign and a full longitude takes 65 bytes; the header
    // 193 bytes plus one per further digit of the count; the closing tags 17 + 14 bytes.
    essais::dossier_temporaire dossier;
    std::string un_point = "T  N45.1234567 E006.1234567 29-JUN-04\r\n";
    EXPECT_EQ(convertir_piste(dossier, un_point).size(), 193u + 65 + 17 + 14);
    std::string dix_points;
    for (int i = 0; i < 10; ++i) dix_points += un_point;
    EXPECT_EQ(convertir_piste(dossier, dix_points).size(), 194u + 10 * 65 + 17 + 14);
}

// A byte to replace is found wherever it stands in a full-length text, the texts being
// examined several bytes at once; bytes allowed as they are stay as they are.
TEST(ecrire_IGN, chaque_position_des_textes_est_examinee) {
    const std::vector<std::pair<char, std::string>> octets = {
        {'&', "&amp;"}, {'<', "&lt;"},    {'>', "&gt;"},    {'\x01', "?"},
        {'\x81', "?"},  {'\x7F', "\x7F"}, {'\xE9', "\xE9"}, {'\t', "\t"}};
    essais::dossier_temporaire dossier;
    std::string piste;
    std::vector<std::string> positions;
    for (const auto& [octet, ecrit] : octets) {
        for (std::size_t p = 0; p < 11; ++p) {
            std::string latitude = "0123456789", longitude = "01234567890";
            std::string latitude_ecrite = latitude, longitude_ecrite = longitude;
            if (p < latitude.size()) {
                latitude[p] = octet;
                latitude_ecrite.replace(p, 1, ecrit);
            }
            longitude[p] = octet;
            longitude_ecrite.replace(p, 1, ecrit);
            piste += "T  N" + latitude + " W" + longitude + " 29-JUN-04\r\n";
            positions.push_back(latitude_ecrite + ",-" + longitude_ecrite);
        }
    }
    EXPECT_EQ(convertir_piste(dossier, piste), itineraire_attendu(positions));
}

// The rule for one byte of a copied text, written out plainly.
std::string octet_ecrit(unsigned char octet) {
    if (octet == '&') return "&amp;";
    if (octet == '<') return "&lt;";
    if (octet == '>') return "&gt;";
    if ((octet < 0x20 && octet != '\t') || octet == 0x81 || octet == 0x8D || octet == 0x8F ||
        octet == 0x90 || octet == 0x9D)
        return "?";
    return std::string(1, static_cast<char>(octet));
}

std::string texte_ecrit(std::string_view texte) {
    std::string ecrit;
    for (char c : texte) ecrit += octet_ecrit(static_cast<unsigned char>(c));
    return ecrit;
}

// Cells drawn at random, of every length, most of digits, some with a byte of any value, are
// written step by step as the plain rule writes them, whether the step is copied in fixed
// pieces or escaped byte by byte; the bytes left past a text in its cell change nothing.
TEST(ecrire_IGN, cellules_tirees_au_hasard_comme_la_regle_octet_par_octet) {
    std::mt19937 hasard(24);
    std::uniform_int_distribution<int> octet(0, 255), chiffre('0', '9'), cent(0, 99),
        longueur_latitude(0, 10), longueur_longitude(0, 11);
    const char signes[] = {0, '-', '+'};
    table_etapes table;
    std::vector<std::string> positions;
    for (int k = 0; k < 20000; ++k) {
        Etape& cellule = table.ajouter();
        auto tirer = [&](auto& texte, std::size_t longueur) {
            for (char& c : texte.octets)  // the whole array, past the text too
                c = static_cast<char>(cent(hasard) < 97 ? chiffre(hasard) : octet(hasard));
            texte.longueur = static_cast<std::uint8_t>(longueur);
        };
        tirer(cellule.latitude, static_cast<std::size_t>(longueur_latitude(hasard)));
        tirer(cellule.longitude, static_cast<std::size_t>(longueur_longitude(hasard)));
        cellule.signe_latitude = signes[cent(hasard) % 2];
        cellule.signe = signes[cent(hasard) % 3];
        positions.push_back(
            essais::signe_ecrit(cellule.signe_latitude) + texte_ecrit(cellule.latitude.vue()) +
            "," + essais::signe_ecrit(cellule.signe) + texte_ecrit(cellule.longitude.vue()));
    }
    essais::dossier_temporaire dossier;
    fichier_sortie sortie(operations_posix(), dossier / "itineraire.rdn", -1);
    ecrire_IGN(sortie, table);
    sortie.valider();
    sortie.fermer();
    EXPECT_EQ(essais::lire_fichier(dossier / "itineraire.rdn"), itineraire_attendu(positions));
}

}  // namespace
}  // namespace trelvix
