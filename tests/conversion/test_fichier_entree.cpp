// A track cut into lines: one scan finds a line ended by LF or CR LF; every line, whatever
// its ends, blocks and reads, gets exactly what the plain rule gives.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "conversion/fichiers/fichier_entree.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/operations_defaillantes.h"

namespace trelvix {
namespace {

// The plain rule: the file ends at its first Ctrl-Z; a line ends at LF; its CRs are dropped
// and only its first fichier_entree::longueur_gardee bytes kept.
std::vector<std::string> lignes_selon_la_regle(const std::string& contenu) {
    std::string texte = contenu.substr(0, contenu.find('\x1a'));
    std::vector<std::string> lignes;
    std::string ligne;
    for (char c : texte) {
        if (c == '\n') {
            lignes.push_back(ligne.substr(0, fichier_entree::longueur_gardee));
            ligne.clear();
        } else if (c != '\r') {
            ligne += c;
        }
    }
    // The last line needs no LF; a file that is empty still gives one, empty.
    if (texte.empty() || texte.back() != '\n')
        lignes.push_back(ligne.substr(0, fichier_entree::longueur_gardee));
    return lignes;
}

std::vector<std::string> lignes_lues(const std::string& chemin, std::size_t lecture_max) {
    essais::operations_defaillantes operations;
    operations.limiter_lectures(lecture_max);
    fichier_entree entree(operations, chemin);
    std::vector<std::string> lignes;
    do lignes.emplace_back(entree.lire_ligne());
    while (!entree.a_la_fin());
    return lignes;
}

// Tracks drawn from pieces of lines and every kind of line end (LF, CR LF, a lone CR, CR CR
// LF, a CR at the very end), long lines, Ctrl-Z now and then, read in reads of drawn sizes.
TEST(fichier_entree, lignes_tirees_au_hasard_comme_la_regle) {
    const std::vector<std::string> morceaux = {
        "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416",
        "T  +47.8563380 +008.0283022",
        "H  LATITUDE",
        "",
        "\r\n",
        "\n",
        "\r",
        "\r\r\n",
        "\n\r",
        " \t",
        std::string(150, 'x'),
        std::string(111, 'y'),
        std::string(112, 'z'),
        "\x1a",
    };
    std::mt19937 hasard(24);
    std::uniform_int_distribution<std::size_t> morceau(0, morceaux.size() - 1), nombre(0, 400),
        lecture(1, 300);
    essais::dossier_temporaire dossier;
    for (int essai = 0; essai < 300; ++essai) {
        std::string contenu;
        for (std::size_t k = nombre(hasard); k > 0; --k) {
            const std::string& pris = morceaux[morceau(hasard)];
            if (pris == "\x1a" && hasard() % 4 != 0) continue;
            contenu += pris;
        }
        essais::ecrire_fichier(dossier / "piste.txt", contenu);
        std::size_t lecture_max = essai % 3 == 0 ? fichier_entree::taille_bloc : lecture(hasard);
        ASSERT_EQ(lignes_lues(dossier / "piste.txt", lecture_max), lignes_selon_la_regle(contenu))
            << "essai " << essai << ", lectures de " << lecture_max << " octets";
    }
}

}  // namespace
}  // namespace trelvix
