#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/execution_programme.h"
#include "tests/commun/itineraire_attendu.h"

namespace trelvix {
namespace {

using essais::itineraire_d_avant;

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

// Runs the conversion of `piste` over itineraire_d_avant in a child process whose address space
// is capped a little above what it already uses; returns the child's exit code (the error
// number, 0 on success).
int convertir_sous_plafond(const essais::dossier_temporaire& dossier, const std::string& piste) {
    essais::ecrire_fichier(dossier / "piste.txt", piste);
    essais::ecrire_fichier(dossier / "itineraire.rdn", itineraire_d_avant);
    etat_selection selection{dossier / "piste.txt", true, dossier / "itineraire.rdn", true};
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

// The routes of a file without track points wait in a temporary file beyond their first
// steps: 600,000 of them (15 MB of cells) convert in the memory a few points need, whether
// a track point comes after them (they are then forgotten) or not.
TEST(routes_en_attente, en_memoire_constante) {
    if (sous_sanitizer) GTEST_SKIP() << "the sanitizers reserve address space of their own";
    for (bool point_ensuite : {false, true}) {
        SCOPED_TRACE(point_ensuite ? "un point ensuite" : "routes seules");
        essais::dossier_temporaire dossier;
        std::string piste = "R  01 ROUTE\n";
        for (int i = 0; i < 600000; ++i) {
            char ligne[64];
            std::snprintf(ligne, sizeof ligne, "W  P00001 N45.%07d E006.1234567\n", i);
            piste += ligne;
        }
        if (point_ensuite) piste += "T  N46.1234567 E007.1234567\n";
        EXPECT_EQ(convertir_sous_plafond(dossier, piste), 0);
        const std::string itineraire = essais::lire_fichier(dossier / "itineraire.rdn");
        EXPECT_NE(itineraire.find(point_ensuite ? "<NB_ETAPES>1</NB_ETAPES>"
                                                : "<NB_ETAPES>600000</NB_ETAPES>"),
                  std::string::npos);
        // In their order: the first step, read back from the file, and the last, held in memory.
        const std::string premiere =
            point_ensuite ? "46.1234567,+007.1234567" : "45.0000000,+006.1234567";
        const std::string derniere =
            point_ensuite ? "46.1234567,+007.1234567" : "45.0599999,+006.1234567";
        EXPECT_NE(itineraire.find("<ETAPE>\r\n<POSITION>" + premiere), std::string::npos);
        EXPECT_TRUE(itineraire.ends_with("<POSITION>" + derniere +
                                         "</POSITION>\r\n</ETAPE>\r\n</RANDONNEE>\r\n"));
        if (!point_ensuite) {
            const std::string debut =
                "<ETAPE>\r\n<POSITION>45.0000000,+006.1234567</POSITION>\r\n</ETAPE>\r\n"
                "<ETAPE>\r\n<POSITION>45.0000001,+006.1234567</POSITION>";
            EXPECT_EQ(itineraire.substr(itineraire.find("<ETAPE>"), debut.size()), debut);
        }
        EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "piste.txt"}));
    }
}

// The same number of track points needs no more memory than a few points: the itinéraire is
// written as they are read.
TEST(table_etapes, points_sans_memoire_en_plus) {
    if (sous_sanitizer) GTEST_SKIP() << "the sanitizers reserve address space of their own";
    essais::dossier_temporaire dossier;
    std::string piste;
    for (int i = 0; i < 600000; ++i) piste += "TN1E2\n";
    EXPECT_EQ(convertir_sous_plafond(dossier, piste), 0);
    EXPECT_TRUE(essais::lire_fichier(dossier / "itineraire.rdn") ==
                essais::itineraire_attendu(std::vector<std::string>(600000, "1E2,+2")));
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "piste.txt"}));
}

// Expat finding no more memory in the system, far below the 64 MB a document may take, is a
// lack of memory (8, in the system's words), not a document "mal formé"; the earlier
// itinéraire stays whole.
TEST(memoire_gpx, memoire_du_systeme_epuisee) {
    if (sous_sanitizer) GTEST_SKIP() << "the sanitizers reserve address space of their own";
    essais::dossier_temporaire dossier;
    std::string piste = "<gpx>";
    for (int i = 0; i < 2'000'000; ++i) piste += "<a>";
    essais::ecrire_fichier(dossier / "piste.gpx", piste);
    essais::ecrire_fichier(dossier / "itineraire.rdn", essais::itineraire_d_avant);
    etat_selection selection{dossier / "piste.gpx", true, dossier / "itineraire.rdn", true};
    // The child's exit code: the error number, 100 more when it came with words of its own.
    const int code = essais::attendre_fin(essais::executer_dans_un_enfant([&] {
        rlimit limite{memoire_virtuelle() + 8 * 1024 * 1024, memoire_virtuelle() + 8 * 1024 * 1024};
        ::setrlimit(RLIMIT_AS, &limite);
        try {
            convertir(selection, [](std::string_view) {});
        } catch (const erreur_es& erreur) {
            return erreur.numero() + (erreur.precision().empty() ? 0 : 100);
        } catch (...) {
            return 250;
        }
        return 0;
    }));
    EXPECT_EQ(code, erreur_memoire);
    EXPECT_EQ(essais::lire_fichier(dossier / "itineraire.rdn"), essais::itineraire_d_avant);
}

}  // namespace
}  // namespace trelvix
