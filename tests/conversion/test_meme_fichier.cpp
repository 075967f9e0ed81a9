// Telling whether two open files are one file, however each was reached.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "conversion/fichiers/posix/descripteur.h"
#include "conversion/fichiers/posix/meme_fichier.h"
#include "tests/commun/dossier_temporaire.h"

namespace trelvix {
namespace {

// Builds by hand what stat() would report, so that cases no single machine offers, such as one
// file seen through two mounts, can be tested without real files.
struct stat fichier(dev_t appareil, ino_t numero, off_t taille, time_t secondes, long nano,
                    mode_t type = S_IFREG) {
    // Fields not set below stay zero, hence equal in both files of a pair, and cannot explain a
    // difference.
    struct stat infos {};
    infos.st_dev = appareil;
    infos.st_ino = numero;
    infos.st_size = taille;
    infos.st_mtim = {secondes, nano};
    infos.st_mode = type | 0644;
    return infos;
}

TEST(meme_fichier, parente_d_apres_ce_que_dit_le_systeme) {
    struct cas {
        const char* nom;
        struct stat a, b;
        parente_fichiers attendue;
    };
    // The same device and inode settle the matter even when size and time disagree (10 and 99
    // bytes, 100 and 50 seconds). On two devices, equal sizes and equal seconds only call for a
    // comparison of the bytes; nanoseconds may differ, as 123456789 and 123456700 do. An inode
    // number shared across devices proves nothing by itself. Two FIFOs are different although
    // their sizes and times agree.
    const std::vector<cas> tous = {
        {"meme_appareil_et_inode", fichier(1, 7, 10, 100, 5), fichier(1, 7, 99, 50, 0),
         parente_fichiers::memes},
        {"autre_montage_memes_taille_et_temps", fichier(1, 7, 10, 100, 5),
         fichier(2, 9, 10, 100, 5), parente_fichiers::a_comparer},
        {"temps_arrondi_par_un_partage", fichier(1, 7, 10, 100, 123456789),
         fichier(2, 9, 10, 100, 123456700), parente_fichiers::a_comparer},
        {"autre_taille", fichier(1, 7, 10, 100, 5), fichier(2, 9, 11, 100, 5),
         parente_fichiers::differents},
        {"autre_temps", fichier(1, 7, 10, 100, 5), fichier(2, 9, 10, 102, 5),
         parente_fichiers::differents},
        {"meme_inode_autre_appareil", fichier(1, 7, 10, 100, 5), fichier(2, 7, 10, 300, 5),
         parente_fichiers::differents},
        {"pas_un_fichier_ordinaire", fichier(1, 7, 0, 100, 5, S_IFIFO),
         fichier(2, 9, 0, 100, 5, S_IFIFO), parente_fichiers::differents},
    };
    for (const auto& c : tous) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(parente(c.a, c.b), c.attendue);
        // The answer must not depend on which file comes first.
        EXPECT_EQ(parente(c.b, c.a), c.attendue);
    }
}

TEST(meme_fichier, premiers_octets) {
    essais::dossier_temporaire dossier;
    std::string grand(100'000, 'a');
    essais::ecrire_fichier(dossier / "un", grand);
    essais::ecrire_fichier(dossier / "pareil", grand);
    grand[70'000] = 'b';  // beyond what is compared
    essais::ecrire_fichier(dossier / "differe_loin", grand);
    // Index 10 lies within the compared start, so this file must be told apart; the change at
    // 70,000 is still in it but plays no part.
    grand[10] = 'b';
    essais::ecrire_fichier(dossier / "differe", grand);
    descripteur un(::open((dossier / "un").c_str(), O_RDONLY | O_CLOEXEC));
    // An offset other than 0 lets the last check notice both a read that advances the position and
    // one that rewinds it.
    ASSERT_GE(::lseek(un.fd(), 5, SEEK_SET), 0);
    // A file seen with an older size (an attribute cache) shows only the start of the other.
    essais::ecrire_fichier(dossier / "debut", std::string(50'000, 'a'));
    // An empty file is a prefix of any other, yet it must not match: with no byte in common there
    // is nothing to judge by, unlike the 50,000 bytes of "debut".
    essais::ecrire_fichier(dossier / "vide", "");
    for (auto [nom, attendu] :
         {std::pair{"pareil", true}, std::pair{"differe_loin", true}, std::pair{"differe", false},
          std::pair{"debut", true}, std::pair{"vide", false}}) {
        descripteur autre(::open((dossier / nom).c_str(), O_RDONLY | O_CLOEXEC));
        EXPECT_EQ(memes_premiers_octets(un.fd(), autre.fd()), attendu) << nom;
    }
    // Read without moving the input's position.
    EXPECT_EQ(::lseek(un.fd(), 0, SEEK_CUR), 5);
}

// On the open files: one file opened twice is one file; two files of the same bytes on a
// tmpfs, whose numbers name a file for good, are two; a FIFO is never the track.
TEST(meme_fichier, parente_des_fichiers_ouverts) {
    const std::string dossier_memoire = "/dev/shm";
    if (::access(dossier_memoire.c_str(), W_OK) != 0) GTEST_SKIP() << "pas de /dev/shm";
    essais::dossier_temporaire dossier;
    // The process number keeps runs going on at the same time apart, since this directory is
    // shared by the whole machine.
    const std::string un = dossier_memoire + "/trelvix_essai_un_" + std::to_string(::getpid());
    const std::string deux = dossier_memoire + "/trelvix_essai_deux_" + std::to_string(::getpid());
    essais::ecrire_fichier(un, "T  N45.0 E006.0\r\n");
    essais::ecrire_fichier(deux, "T  N45.0 E006.0\r\n");
    ASSERT_EQ(::mkfifo((dossier / "tube").c_str(), 0600), 0);
    // The files are opened before their names are removed: an open descriptor keeps the inode
    // alive, and nothing stays behind in shared memory if a later check fails. The comparisons
    // therefore work from descriptors alone.
    descripteur a(::open(un.c_str(), O_RDONLY | O_CLOEXEC));
    descripteur a_encore(::open(un.c_str(), O_RDONLY | O_CLOEXEC));
    descripteur b(::open(deux.c_str(), O_RDONLY | O_CLOEXEC));
    // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer, and none ever comes
    // here.
    descripteur tube(::open((dossier / "tube").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    ::unlink(un.c_str());
    ::unlink(deux.c_str());
    const struct {
        const char* nom;
        int autre;
        parente_fichiers attendue;
    } cas[] = {{"meme_fichier_ouvert_deux_fois", a_encore.fd(), parente_fichiers::memes},
               {"memes_octets_sur_un_tmpfs", b.fd(), parente_fichiers::differents},
               {"fifo", tube.fd(), parente_fichiers::differents}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(parente_ouverts(a.fd(), c.autre), c.attendue);
        // Called with the descriptors swapped, which also checks the order of the arguments; of
        // the answers in this table, only "memes" may give true.
        EXPECT_EQ(meme_fichier_ouvert(c.autre, a.fd()), c.attendue == parente_fichiers::memes);
    }
}

}  // namespace
}  // namespace trelvix
