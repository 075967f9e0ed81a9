// Failures of the real system: a file that may not grow any more, and many runs in a row.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>

#include "convertir.h"
#include "dossier_temporaire.h"
#include "erreur_es.h"
#include "messages.h"
#include "piste_generee.h"

namespace trelvix::essais {
namespace {

void sans_statut(std::string_view) {}

// The iterator's own descriptor is counted too; it cancels out when two counts are compared.
int descripteurs_ouverts() {
    int nombre = 0;
    for ([[maybe_unused]] auto& entree : std::filesystem::directory_iterator("/proc/self/fd"))
        ++nombre;
    return nombre;
}

// What a run ends with: 0 for success, else the failure's number.
int numero_de(const etat_selection& selection) {
    try {
        convertir(selection, sans_statut);
    } catch (const erreur_es& erreur) {
        return erreur.numero();
    }
    return 0;
}

// The limited run happens in a forked child: a lowered hard limit cannot be raised again without
// privilege, and the parent must go on writing files of its own.
TEST(systeme_reel, ecriture_arretee_par_la_taille_maximale_de_fichier) {
    constexpr rlim_t limite = 100'000;
    dossier_temporaire dossier;
    std::string piste = piste_de_points(12'000);
    ecrire_fichier(dossier / "piste.txt", piste);
    ASSERT_EQ(numero_de({dossier / "piste.txt", true, dossier / "reference.rdn", true}), 0);
    std::string reference = lire_fichier(dossier / "reference.rdn");
    // The whole itinéraire must be well past the limit, here over 200,000 bytes, or the child
    // would finish without meeting it.
    ASSERT_GT(reference.size(), 2 * limite);

    etat_selection selection{dossier / "piste.txt", true, dossier / "route.rdn", true};
    pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        // Without SIGXFSZ the write that passes the limit fails with EFBIG.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit taille{limite, limite};
        ::setrlimit(RLIMIT_FSIZE, &taille);
        // The child reports through its exit status, which holds only 8 bits: 254 once a status
        // was shown, whatever the number, and numbers above 253 as 253. So 223 comes through as
        // itself, while 1117 would read as 253. Leaving by _exit skips the destructors of the
        // objects copied from the parent, the folder's included.
        bool statut_montre = false;
        int numero = 0;
        try {
            convertir(selection, [&](std::string_view) { statut_montre = true; });
        } catch (const erreur_es& erreur) {
            numero = erreur.numero();
        }
        ::_exit(statut_montre ? 254 : numero > 253 ? 253 : numero);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    // A child ended by a signal has no exit status to read, so this comes before the number is
    // checked.
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 223);
    EXPECT_EQ(message_erreur(223), "Erreur E/S 223.");
    std::string ecrit = lire_fichier(dossier / "route.rdn");
    EXPECT_EQ(ecrit.size(), limite);
    // The output stops exactly at the limit and holds the same first 100,000 bytes as the
    // unlimited run: what was written before the failure stays.
    EXPECT_EQ(ecrit, reference.substr(0, limite));
    EXPECT_EQ(lire_fichier(dossier / "piste.txt"), piste);
}

TEST(systeme_reel, mille_conversions_ne_laissent_aucun_fichier_ouvert) {
    dossier_temporaire dossier;
    std::string piste = dossier / "piste.txt";
    ecrire_fichier(piste, piste_de_points(50));
    std::filesystem::create_directory(dossier / "dossier");
    ecrire_fichier(dossier / "lecture_seule.rdn", "garder");
    ::chmod((dossier / "lecture_seule.rdn").c_str(), 0444);

    struct issue {
        std::string entree;
        std::string sortie;
        int numero;
    };
    // One row for each way a run may end, success or failure at a different point; /dev/full
    // accepts the opening but fails each write for lack of space.
    const std::vector<issue> issues = {
        {piste, dossier / "route.rdn", 0},
        {dossier / "absente.txt", dossier / "route.rdn", 2},
        {piste, dossier / "absent/route.rdn", 3},
        {piste, dossier / "lecture_seule.rdn", 5},
        {piste, dossier / "dossier", 5},
        {piste, piste, 32},
        {dossier / "dossier", dossier / "route.rdn", 5},
        {piste, "/dev/full", 112},
    };

    int avant = descripteurs_ouverts();
    for (int n = 0; n < 1000; ++n) {
        // 1000 runs over eight rows take each row 125 times, so a descriptor left open by a single
        // row would add 125 to the final count.
        const issue& attendue = issues[n % issues.size()];
        ASSERT_EQ(numero_de({attendue.entree, true, attendue.sortie, true}), attendue.numero)
            << attendue.entree << " -> " << attendue.sortie;
    }
    EXPECT_EQ(descripteurs_ouverts(), avant);
    // One row names the track as its own output, so its content is checked again after all the
    // runs.
    EXPECT_EQ(lire_fichier(piste), piste_de_points(50));
}

}  // namespace
}  // namespace trelvix::essais
