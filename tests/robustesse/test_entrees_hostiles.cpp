// Inputs no track file should hold: each still gives a well-formed itinéraire document.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "conversion/convertir.h"
#include "conversion/messages.h"
#include "tests/commun/document_xml.h"
#include "tests/commun/dossier_temporaire.h"

namespace trelvix::essais {
namespace {

// 52,428,800 bytes, the prefix below included.
constexpr std::size_t taille_ligne_geante = 50 * 1024 * 1024;
constexpr std::string_view debut_ligne_geante = "T  N45.1234567 E006.1234567 ";

// Random bytes, all but Ctrl-Z, which would end the file within its first few hundred bytes.
std::string octets_au_hasard(std::size_t taille) {
    // The fixed seed gives the same bytes on each run with a given standard library, so a failure
    // can be reproduced.
    std::mt19937 generateur(20040629);
    std::uniform_int_distribution<int> octet(0, 254);
    std::string octets(taille, '\0');
    for (char& c : octets) {
        int valeur = octet(generateur);
        // The draw stops at 254, which leaves 0xFF free to take the place of 0x1A: a drawn 26
        // becomes 255, and the 255 remaining values stay equally likely.
        c = static_cast<char>(valeur == 0x1A ? 0xFF : valeur);
    }
    return octets;
}

std::string repete(std::string_view motif, std::size_t fois) {
    std::string resultat;
    resultat.reserve(motif.size() * fois);
    for (std::size_t i = 0; i < fois; ++i) resultat += motif;
    return resultat;
}

std::string utf16_petit_boutiste(std::string_view ascii) {
    // The byte order mark FF FE comes first, then each ASCII character followed by a zero byte:
    // "T" gives 54 00. The zero is appended as a char, since appending it as a C string would add
    // nothing.
    std::string resultat = "\xFF\xFE";
    for (char c : ascii) {
        resultat += c;
        resultat += '\0';
    }
    return resultat;
}

struct entree_hostile {
    const char* nom;
    // A function rather than a string, so that a large content is built only when its row runs and
    // is released afterwards.
    std::function<std::string()> contenu;  // empty: the file is given by `chemin`
    std::string chemin;
    long long nb_etapes;   // -1 when no count is obvious
    const char* position;  // the first position line, when one is obvious
};

// One folder serves all the rows, which reuse the same two file names in it. It is released at the
// end of the suite rather than during static destruction.
class entrees_hostiles : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { dossier_ = std::make_unique<dossier_temporaire>(); }
    static void TearDownTestSuite() { dossier_.reset(); }

    static inline std::unique_ptr<dossier_temporaire> dossier_;
};

TEST_F(entrees_hostiles, chaque_entree_donne_un_xml_bien_forme) {
    // Where a position is given, it is the exact text expected, even when it makes no sense as a
    // coordinate: in the UTF-8 row the latitude is the ten characters after the S, "12.5 W077.",
    // running into the longitude. That row counts one step for its two lines, as the mark comes
    // before the first "T".
    const std::vector<entree_hostile> entrees = {
        {"octets au hasard", [] { return octets_au_hasard(1 << 20); }, {}, -1, nullptr},
        {"fichier binaire (ce programme)", {}, "/proc/self/exe", -1, nullptr},
        {"une seule ligne de 50 Mo",
         [] {
             // The prefix carries the expected position; resize then fills the line with "9" up to
             // the full size, with no line end at all.
             std::string ligne(debut_ligne_geante);
             ligne.resize(taille_ligne_geante, '9');
             return ligne;
         },
         {},
         1,
         "<POSITION>45.1234567,+006.1234567</POSITION>"},
        {"un million de lignes vides", [] { return repete("\r\n", 1'000'000); }, {}, 0, nullptr},
        {"200 000 lignes \"T\"",
         [] { return repete("T\n", 200'000); },
         {},
         200'000,
         "<POSITION>,</POSITION>"},
        {"marque d'ordre UTF-8",
         [] { return std::string("\xEF\xBB\xBFT  N45.1 E006.1\r\nT  S12.5 W077.25\r\n"); },
         {},
         1,
         "<POSITION>-12.5 W077.,-077.25</POSITION>"},
        {"texte UTF-16",
         [] { return utf16_petit_boutiste("T  N45.1 E006.1\r\nT  N45.2 E006.2\r\n"); },
         {},
         0,
         nullptr},
    };
    for (const entree_hostile& e : entrees) {
        SCOPED_TRACE(e.nom);
        std::string entree = e.chemin;
        // Without a content function, the file at `chemin` is converted where it stands.
        if (e.contenu) {
            entree = *dossier_ / "entree";
            ecrire_fichier(entree, e.contenu());
        }
        std::string sortie = *dossier_ / "itineraire.rdn";
        std::string statut;
        // A run that throws ends the whole test, and the rows after it are not tried.
        ASSERT_NO_THROW(convertir({entree, true, sortie, true},
                                  [&](std::string_view texte) { statut = texte; }));
        EXPECT_EQ(statut, statut_termine);
        EXPECT_TRUE(xml_bien_forme(sortie));
        std::string document = lire_fichier(sortie);
        // This holds for the rows without an expected count too: a missing count reads as -1,
        // which no number of steps can equal.
        EXPECT_EQ(nb_etapes_annonce(document), nombre_etapes(document));
        if (e.nb_etapes >= 0) {
            EXPECT_EQ(nb_etapes_annonce(document), e.nb_etapes);
        }
        if (e.position) {
            auto debut = document.find("<POSITION>");
            // Needed before the substr below, which would throw if it started at npos.
            ASSERT_NE(debut, std::string::npos);
            // The comparison runs from the tag to the end of its line, so extra text after the
            // closing tag fails as well.
            EXPECT_EQ(document.substr(debut, document.find("\r\n", debut) - debut), e.position);
        }
    }
}

}  // namespace
}  // namespace trelvix::essais
