// Outputs that are not regular files, and standard streams closed or non-blocking.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <set>
#include <stdexcept>
#include <thread>

#include "conversion/fichiers/posix/descripteur.h"
#include "tests/cli/lancer_cli.h"
#include "tests/cli/traces_exemple.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"

namespace trelvix::essais {
namespace {

constexpr std::string_view statut_termine = "Conversion terminée\n";

// Both ends of a pipe, each closed when done unless handed on.
struct tube {
    descripteur lecture;
    descripteur ecriture;
    tube() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        lecture = descripteur(fds[0]);
        ecriture = descripteur(fds[1]);
    }
};

std::string lire_jusqu_a_la_fin(int fd) {
    std::string lu;
    char bloc[4096];
    for (ssize_t n; (n = ::read(fd, bloc, sizeof bloc)) != 0;) {
        if (n > 0) lu.append(bloc, static_cast<std::size_t>(n));
    }
    return lu;
}

void mettre_non_bloquant(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// A single track may be a named pipe: read as it comes, as a filter reads.
TEST(sorties_particulieres_cli, fifo_en_entree_lue_comme_un_filtre) {
    const trace_exemple exemple = trace_deux_points();
    dossier_temporaire dossier;
    const std::string tube = dossier / "trace.fifo";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    std::thread ecrivain([&] {
        descripteur fd(::open(tube.c_str(), O_WRONLY | O_CLOEXEC));
        if (fd) (void)!::write(fd.fd(), exemple.trace.data(), exemple.trace.size());
    });

    resultat_execution resultat = lancer_cli({tube, dossier / "itineraire.rdn"});
    ecrivain.join();

    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(resultat.erreurs, statut_termine);
    EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), exemple.itineraire);
}

// The same object as track and itinéraire, whatever its type: refused with 32 at once,
// without waiting on it nor writing into it (a FIFO read and written by the program itself
// would never end). The FIFO's writer is there, as a shell's "cat t.txt > p &" would be.
TEST(sorties_particulieres_cli, meme_objet_en_entree_et_en_sortie) {
    // The program closes the FIFO unread: the writer's write fails instead of killing the test.
    std::signal(SIGPIPE, SIG_IGN);
    const trace_exemple exemple = trace_deux_points();
    dossier_temporaire dossier;
    const std::string tube = dossier / "p";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    std::thread ecrivain([&] {
        descripteur fd(::open(tube.c_str(), O_WRONLY | O_CLOEXEC));
        if (fd) (void)!::write(fd.fd(), exemple.trace.data(), exemple.trace.size());
    });
    resultat_execution par_le_tube = lancer_cli({tube, tube});
    ecrivain.join();
    EXPECT_EQ(par_le_tube.code, 1);
    EXPECT_EQ(par_le_tube.erreurs,
              tube +
                  " : Erreur E/S 32 (fichier utilisé par un autre programme, modifié pendant "
                  "la lecture, ou sortie identique à l'entrée).\n");

    resultat_execution par_le_peripherique = lancer_cli({"/dev/null", "/dev/null"});
    EXPECT_EQ(par_le_peripherique.code, 1);
    EXPECT_TRUE(par_le_peripherique.erreurs.starts_with("/dev/null : Erreur E/S 32 ("))
        << par_le_peripherique.erreurs;
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"p"}));
}

// A FIFO as the output: written directly, still a FIFO afterwards, nothing beside it.
TEST(sorties_particulieres_cli, fifo_ecrite_directement) {
    const trace_exemple exemple = trace_de(3000);  // more than a pipe holds
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.txt", exemple.trace);
    ASSERT_EQ(::mkfifo((dossier / "itineraire.rdn").c_str(), 0644), 0);
    // The reader is there before the program: it opens the FIFO without waiting.
    descripteur lecteur(
        ::open((dossier / "itineraire.rdn").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_GE(lecteur.fd(), 0);
    std::atomic<bool> fini = false;
    resultat_execution resultat;
    std::thread programme([&] {
        resultat = lancer_cli({dossier / "trace.txt", dossier / "itineraire.rdn"});
        fini = true;
    });
    std::string recu;
    for (;;) {
        bool etait_fini = fini;
        char bloc[4096];
        for (ssize_t n; (n = ::read(lecteur.fd(), bloc, sizeof bloc)) > 0;)
            recu.append(bloc, static_cast<std::size_t>(n));
        if (etait_fini) break;
        pollfd attente{lecteur.fd(), POLLIN, 0};
        ::poll(&attente, 1, 100);
    }
    programme.join();

    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(resultat.erreurs, statut_termine);
    EXPECT_EQ(recu, exemple.itineraire);
    struct stat infos {};
    ASSERT_EQ(::lstat((dossier / "itineraire.rdn").c_str(), &infos), 0);
    EXPECT_TRUE(S_ISFIFO(infos.st_mode));
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "trace.txt"}));
}

// /dev/stdout as the output's name: a pipe gets the itinéraire as it is written; a regular file
// gets it whole.
TEST(sorties_particulieres_cli, dev_stdout_vers_tube_ou_fichier) {
    const trace_exemple exemple = trace_deux_points();
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.txt", exemple.trace);

    resultat_execution par_tube = lancer_cli({dossier / "trace.txt", "/dev/stdout"});
    EXPECT_EQ(par_tube.code, 0);
    EXPECT_EQ(par_tube.erreurs, statut_termine);
    EXPECT_EQ(par_tube.sortie, exemple.itineraire);

    ecrire_fichier(dossier / "capture.rdn", itineraire_d_avant);
    lancement vers_fichier;
    vers_fichier.arguments = {dossier / "trace.txt", "/dev/stdout"};
    vers_fichier.sortie_standard = dossier / "capture.rdn";
    resultat_execution par_fichier = lancer_cli(vers_fichier);
    EXPECT_EQ(par_fichier.code, 0);
    EXPECT_EQ(par_fichier.erreurs, statut_termine);
    EXPECT_EQ(lire_fichier(dossier / "capture.rdn"), exemple.itineraire);
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"capture.rdn", "trace.txt"}));
}

// A standard stream closed at start is reported as such, and no file takes its place:
// the input, opened first, would otherwise pass for standard output (and give 32).
TEST(sorties_particulieres_cli, flux_fermes_au_depart_signales) {
    const trace_exemple exemple = trace_deux_points();
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.txt", exemple.trace);

    lancement sortie_fermee;
    sortie_fermee.arguments = {dossier / "trace.txt", "-"};
    sortie_fermee.flux_fermes = {1};
    resultat_execution resultat = lancer_cli(sortie_fermee);
    EXPECT_EQ(resultat.code, 1);
    EXPECT_EQ(resultat.erreurs, "sortie standard : Erreur E/S 6 (flux standard fermé).\n");

    lancement entree_fermee;
    entree_fermee.arguments = {"-", dossier / "itineraire.rdn"};
    entree_fermee.flux_fermes = {0};
    resultat = lancer_cli(entree_fermee);
    EXPECT_EQ(resultat.code, 1);
    EXPECT_EQ(resultat.erreurs, "entrée standard : Erreur E/S 6 (flux standard fermé).\n");
    EXPECT_FALSE(existe(dossier / "itineraire.rdn"));

    // With standard input closed, a file is still converted to a file.
    lancement fichiers_seuls;
    fichiers_seuls.arguments = {dossier / "trace.txt", dossier / "itineraire.rdn"};
    fichiers_seuls.flux_fermes = {0, 1};
    resultat = lancer_cli(fichiers_seuls);
    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), exemple.itineraire);
    EXPECT_EQ(lire_fichier(dossier / "trace.txt"), exemple.trace);
}

// Non-blocking standard input and output (pipes another program set so) are waited for.
TEST(sorties_particulieres_cli, flux_non_bloquants_attendus) {
    const trace_exemple exemple = trace_de(5000);  // trace and itinéraire larger than a pipe
    tube entree, sortie;
    mettre_non_bloquant(entree.lecture.fd());
    mettre_non_bloquant(sortie.ecriture.fd());
    std::thread ecrivain([&] {
        // In small pieces, so the program finds the pipe empty now and then.
        std::string_view reste = exemple.trace;
        while (!reste.empty()) {
            std::size_t morceau = std::min<std::size_t>(reste.size(), 1000);
            ssize_t ecrit = ::write(entree.ecriture.fd(), reste.data(), morceau);
            if (ecrit <= 0) break;
            reste.remove_prefix(static_cast<std::size_t>(ecrit));
            std::this_thread::yield();
        }
        entree.ecriture = descripteur();
    });
    std::string recu;
    std::thread lecteur([&] { recu = lire_jusqu_a_la_fin(sortie.lecture.fd()); });
    lancement comment;
    comment.arguments = {"-", "-"};
    comment.descripteur_entree = entree.lecture.liberer();
    comment.descripteur_sortie = sortie.ecriture.liberer();

    resultat_execution resultat = lancer_cli(comment);
    ecrivain.join();
    lecteur.join();

    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(resultat.erreurs, statut_termine);
    EXPECT_EQ(recu, exemple.itineraire);
}

}  // namespace
}  // namespace trelvix::essais
