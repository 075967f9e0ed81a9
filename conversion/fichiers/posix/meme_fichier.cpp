#include "conversion/fichiers/posix/meme_fichier.h"

#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <memory>

namespace trelvix {

namespace {

constexpr std::size_t taille_comparee = 64 * 1024;

long long nanosecondes(const struct timespec& temps) {
    return static_cast<long long>(temps.tv_sec) * 1'000'000'000 + temps.tv_nsec;
}

// Some mounts (network shares) round the times they show: within one second counts as the
// same time.
bool memes_temps(const struct timespec& a, const struct timespec& b) {
    long long ecart = nanosecondes(a) - nanosecondes(b);
    return ecart > -1'000'000'000 && ecart < 1'000'000'000;
}

// Up to `taille` bytes from the start of `fd`, without moving its position; -1 when
// it cannot be read.
ssize_t lire_debut(int fd, char* tampon, std::size_t taille) {
    std::size_t lu = 0;
    while (lu < taille) {
        ssize_t n = ::pread(fd, tampon + lu, taille - lu, static_cast<off_t>(lu));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        lu += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(lu);
}

// Local file systems whose device and inode numbers are those of the file itself, the same
// through every name and every bind mount of it.
bool identites_stables(int fd) {
    struct statfs systeme {};
    if (::fstatfs(fd, &systeme) != 0) return false;
    switch (static_cast<unsigned long>(systeme.f_type)) {
        case EXT4_SUPER_MAGIC:  // also ext2 and ext3
        case TMPFS_MAGIC:
        case RAMFS_MAGIC:
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case F2FS_SUPER_MAGIC:
        case MSDOS_SUPER_MAGIC:
        case EXFAT_SUPER_MAGIC:
            return true;
        default:
            return false;
    }
}

}  // namespace

parente_fichiers parente(const struct stat& a, const struct stat& b) {
    if (a.st_dev == b.st_dev && a.st_ino == b.st_ino) return parente_fichiers::memes;
    if (S_ISREG(a.st_mode) && S_ISREG(b.st_mode) && a.st_size == b.st_size &&
        memes_temps(a.st_mtim, b.st_mtim))
        return parente_fichiers::a_comparer;
    return parente_fichiers::differents;
}

bool memes_premiers_octets(int a, int b) {
    auto octets_a = std::make_unique_for_overwrite<char[]>(taille_comparee);
    auto octets_b = std::make_unique_for_overwrite<char[]>(taille_comparee);
    ssize_t lus_a = lire_debut(a, octets_a.get(), taille_comparee);
    ssize_t lus_b = lire_debut(b, octets_b.get(), taille_comparee);
    if (lus_a < 0 || lus_b < 0) return true;
    ssize_t commun = lus_a < lus_b ? lus_a : lus_b;
    // An empty file is the start of any other, but tells nothing.
    if (commun == 0 && lus_a != lus_b) return false;
    return std::memcmp(octets_a.get(), octets_b.get(), static_cast<std::size_t>(commun)) == 0;
}

parente_fichiers parente_ouverts(int a, int b) {
    struct stat infos_a {};
    struct stat infos_b {};
    if (::fstat(a, &infos_a) != 0 || ::fstat(b, &infos_b) != 0) return parente_fichiers::memes;
    if (infos_a.st_dev == infos_b.st_dev && infos_a.st_ino == infos_b.st_ino)
        return parente_fichiers::memes;
    if (!S_ISREG(infos_a.st_mode) || !S_ISREG(infos_b.st_mode)) return parente_fichiers::differents;
    if (identites_stables(a) && identites_stables(b)) return parente_fichiers::differents;
    return parente_fichiers::a_comparer;
}

bool memes_contenus(int a, int b) {
    if (!memes_premiers_octets(a, b)) return false;
    char octet;
    if (lire_debut(a, &octet, 1) != 0 || lire_debut(b, &octet, 1) != 0) return true;
    struct stat infos_a {};
    struct stat infos_b {};
    if (::fstat(a, &infos_a) != 0 || ::fstat(b, &infos_b) != 0) return true;
    return parente(infos_a, infos_b) == parente_fichiers::a_comparer;
}

bool meme_fichier_ouvert(int a, int b) {
    const parente_fichiers selon_ouverts = parente_ouverts(a, b);
    if (selon_ouverts != parente_fichiers::a_comparer)
        return selon_ouverts == parente_fichiers::memes;
    return memes_contenus(a, b);
}

}  // namespace trelvix
