#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <set>
#include <string>
#include <vector>

#include "convertir.h"
#include "dossier_temporaire.h"
#include "execution_programme.h"
#include "fichiers/erreur_es.h"
#include "route_attendue.h"

namespace trelvix {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sous_sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sous_sanitizer = true;
#else
constexpr bool sous_sanitizer = false;
#endif
#else
constexpr bool sous_sanitizer = false;
#endif

// Address space in use by this process, in bytes.
rlim_t memoire_virtuelle() {
    long pages = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm) {
        if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// Runs the conversion of `piste` over "route d'avant" in a child process whose address space
// is capped a little above what it already uses; returns the child's exit code (the error
// number, 0 on success).
int convertir_sous_plafond(const essais::dossier_temporaire& dossier, const std::string& piste) {
    essais::ecrire_fichier(dossier / "piste.txt", piste);
    essais::ecrire_fichier(dossier / "route.rdn", "route d'avant");
    etat_selection selection{dossier / "piste.txt", true, dossier / "route.rdn", true};
    return essais::attendre_fin(essais::executer_dans_un_enfant([&] {
        rlimit limite{memoire_virtuelle() + 4 * 1024 * 1024, memoire_virtuelle() + 4 * 1024 * 1024};
        ::setrlimit(RLIMIT_AS, &limite);
        try {
            convertir(selection, [](std::string_view) {});
        } catch (const erreur_es& erreur) {
            return erreur.numero();
        } catch (...) {
            return 100;
        }
        return 0;
    }));
}

// A table that cannot grow stops the run with number 8. The table holds the routes of a
// file without track points; a track's points go straight to the route file.
TEST(table_etapes, memoire_epuisee) {
    if (sous_sanitizer) GTEST_SKIP() << "the sanitizers reserve address space of their own";
    essais::dossier_temporaire dossier;
    std::string piste = "R  01 ROUTE\n";
    for (int i = 0; i < 600000; ++i)
        piste += "W  P00001 N45.1234567 E006.1234567\n";  // about 15 MB of cells
    EXPECT_EQ(convertir_sous_plafond(dossier, piste), 8);
    // The route that was there is left as it was, and nothing is left beside it.
    EXPECT_EQ(essais::lire_fichier(dossier / "route.rdn"), "route d'avant");
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"piste.txt", "route.rdn"}));
}

// The same number of track points needs no more memory than a few points: the route is
// written as they are read.
TEST(table_etapes, points_sans_memoire_en_plus) {
    if (sous_sanitizer) GTEST_SKIP() << "the sanitizers reserve address space of their own";
    essais::dossier_temporaire dossier;
    std::string piste;
    for (int i = 0; i < 600000; ++i) piste += "TN1E2\n";
    EXPECT_EQ(convertir_sous_plafond(dossier, piste), 0);
    EXPECT_TRUE(essais::lire_fichier(dossier / "route.rdn") ==
                essais::route_attendue(std::vector<std::string>(600000, "1E2,+2")));
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"piste.txt", "route.rdn"}));
}

}  // namespace
}  // namespace trelvix
