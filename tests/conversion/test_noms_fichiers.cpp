// The parts of the names the file layer makes: a path cut into its folder and its name, and
// the random letters of a new file's name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "conversion/fichiers/dossier_et_nom.h"
#include "conversion/fichiers/lettres_au_hasard.h"
#include "conversion/fichiers/posix/lieu_sortie.h"

namespace trelvix {
namespace {

// A path, with its folder and its name as the POSIX file layer cuts it.
struct chemin_coupe {
    const char* chemin;
    const char* dossier;
    const char* nom;
};

TEST(noms_fichiers, dossier_et_nom_d_un_chemin) {
    const chemin_coupe tous[] = {
        {"piste.rdn", ".", "piste.rdn"},
        {"/piste.rdn", "/", "piste.rdn"},
        {"a/b/piste.rdn", "a/b", "piste.rdn"},
        {"/a//piste.rdn", "/a/", "piste.rdn"},
        {"a/b/", "a/b", ""},
        {"C:\\a\\piste.rdn", ".", "C:\\a\\piste.rdn"},
    };
    for (const chemin_coupe& c : tous) {
        SCOPED_TRACE(c.chemin);
        EXPECT_EQ(dossier_de(c.chemin), c.dossier);
        EXPECT_EQ(nom_dans_dossier(c.chemin), c.nom);
    }
}

TEST(noms_fichiers, debut_du_nom_avec_les_separateurs_de_windows) {
    struct cas {
        const wchar_t* chemin;
        std::size_t debut;
    };
    const cas tous[] = {
        {L"piste.rdn", 0},
        {L"C:piste.rdn", 2},
        {L"C:\\a\\piste.rdn", 5},
        {L"a/b\\c", 4},
        {L"\\\\serveur\\partage\\x", 18},
    };
    for (const cas& c : tous) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.chemin)));
        EXPECT_EQ(debut_du_nom(std::wstring(c.chemin), L"\\/:"), c.debut);
    }
}

TEST(noms_fichiers, lettres_au_hasard_minuscules_et_chiffres_jamais_les_memes) {
    for (std::size_t nombre : {0u, 6u, 12u, 64u}) {
        SCOPED_TRACE(nombre);
        const std::string lettres = lettres_au_hasard(nombre);
        ASSERT_EQ(lettres.size(), nombre);
        EXPECT_EQ(lettres.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"),
                  std::string::npos);
    }
    std::set<std::string> tirees;
    for (int tirage = 0; tirage < 100; ++tirage) tirees.insert(lettres_au_hasard(12));
    EXPECT_EQ(tirees.size(), 100u);
}

}  // namespace
}  // namespace trelvix
