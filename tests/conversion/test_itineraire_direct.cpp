// The itinéraire written as the track is read: the same bytes as the whole table written after
// reading, whether the step count's width was guessed right or the steps had to move.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "conversion/convertir.h"
#include "conversion/ecriture/ecrire_ign.h"
#include "conversion/fichiers/fichier_entree.h"
#include "conversion/fichiers/fichier_sortie.h"
#include "conversion/lecture/lire_pcx5.h"
#include "tests/commun/document_xml.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/nom_du_cas.h"
#include "tests/commun/operations_defaillantes.h"

namespace trelvix {
namespace {

using essais::operations_defaillantes;
using operation = operations_defaillantes::operation;

std::string ligne_point(std::size_t k, std::size_t bourrage = 0) {
    char ligne[80];
    std::snprintf(ligne, sizeof ligne, "T  %c%02zu.%07zu E%03zu.%07zu 29-JUN-04 14:02:18 %05zu",
                  k % 2 ? 'S' : 'N', k % 90, k % 10000000, k % 180, (k * 7) % 10000000, k % 100000);
    return ligne + std::string(bourrage, ' ') + "\r\n";
}

std::string points(std::size_t debut, std::size_t nombre, std::size_t bourrage = 0) {
    std::string texte;
    for (std::size_t k = debut; k < debut + nombre; ++k) texte += ligne_point(k, bourrage);
    return texte;
}

std::string routes(std::size_t nombre) {
    std::string texte = "R  01 ROUTE\r\n";
    char ligne[80];
    for (std::size_t k = 0; k < nombre; ++k) {
        std::snprintf(ligne, sizeof ligne, "W  P%05zu N%02zu.%07zu E%03zu.%07zu\r\n", k % 100000,
                      k % 90, k, k % 180, k * 3 % 10000000);
        texte += ligne;
    }
    return texte;
}

std::string repeter(std::string_view ligne, std::size_t fois) {
    std::string texte;
    for (std::size_t k = 0; k < fois; ++k) texte += ligne;
    return texte;
}

struct cas_piste {
    const char* nom;
    std::string piste;
    bool etapes_deplacees;  // the count's width is guessed wrong: the steps move
};

void PrintTo(const cas_piste& c, std::ostream* os) {
    *os << c.nom;
}

// The output's buffer holds about 4,000 steps: past that, the count's width is guessed from
// the track read so far, wrongly when its lines change length or it ends early.
const std::vector<cas_piste> cas = {
    {"vide", "", false},
    {"sans_point", "H  LATITUDE LONGITUDE\r\n", false},
    {"petite", "H  LATITUDE\r\n" + points(0, 50), false},
    {"tenant_dans_le_tampon", points(0, 3000), false},
    {"points_9999", points(0, 9999), false},
    {"points_10000", points(0, 10000), false},
    {"plus_de_chiffres_qu_estime", points(0, 4000, 300) + points(4000, 30000), true},
    {"moins_de_chiffres_qu_estime",
     points(0, 9000) + std::string(200000, ' ') + "\r\n" + std::string(600000, 'H'), true},
    {"ctrl_z_apres_9000_points", points(0, 9000) + '\x1a' + points(0, 100000), true},
    // One step of 125 bytes and 1,757 of 149 leave 7 bytes of the buffer: the end of the document
    // does not fit beside them.
    {"fin_au_bout_du_tampon",
     "T  N&&&&123456 E&&&&&&&&&&&\r\n" + repeter("T  N&&&&&&&&&& E&&&&&&&&&&&\r\n", 1757), false},
    {"routes_seules", routes(20000), false},
    {"routes_puis_points", routes(20000) + points(0, 20000), false},
    {"points_puis_routes", points(0, 20000) + routes(20000), false},
};

// The itinéraire as the whole table gives it, written after the whole track was read; with
// `altitudes`, each step's altitude too.
std::string itineraire_par_la_table(const std::string& piste, const std::string& itineraire,
                                    bool altitudes) {
    table_etapes table;
    {
        fichier_entree entree(operations_posix(), piste);
        lire_PCX5(entree, table, nullptr, {.details = altitudes});
        entree.fermer();
    }
    fichier_sortie sortie(operations_posix(), itineraire, -1);
    ecrire_IGN(sortie, table, altitudes);
    sortie.valider();
    sortie.fermer();
    return essais::lire_fichier(itineraire);
}

class itineraire_direct : public testing::TestWithParam<cas_piste> {};

// Every case runs through the real file operations, and through reads (of the track and of the
// steps moved) cut at 1,000 bytes; with and without the altitudes, whose steps are longer and
// fill the buffer sooner.
TEST_P(itineraire_direct, memes_octets_que_par_la_table) {
    const cas_piste& c = GetParam();
    essais::dossier_temporaire dossier;
    essais::ecrire_fichier(dossier / "piste.txt", c.piste);
    for (bool altitudes : {false, true})
        for (std::size_t lectures_max : {std::size_t{0}, std::size_t{1000}}) {
            SCOPED_TRACE(testing::Message() << "altitudes " << altitudes << ", " << lectures_max);
            const std::string attendu =
                itineraire_par_la_table(dossier / "piste.txt", dossier / "table.rdn", altitudes);
            operations_defaillantes operations;
            operations.limiter_lectures(lectures_max);
            bilan_lecture bilan;
            etat_selection selection{dossier / "piste.txt", true, dossier / "itineraire.rdn", true,
                                     altitudes};
            convertir(
                selection, [](std::string_view) {}, operations, &bilan);
            const std::string itineraire = essais::lire_fichier(dossier / "itineraire.rdn");
            EXPECT_EQ(itineraire.size(), attendu.size());
            EXPECT_TRUE(itineraire == attendu);
            EXPECT_EQ(bilan.nb_etapes, essais::nombre_etapes(itineraire));
            EXPECT_EQ(operations.appels(operation::lecture_placee) > 0, c.etapes_deplacees);
            EXPECT_EQ(operations.poignees_ouvertes(), 0);
        }
}

INSTANTIATE_TEST_SUITE_P(pistes, itineraire_direct, testing::ValuesIn(cas), essais::nom_du_cas);

}  // namespace
}  // namespace trelvix
