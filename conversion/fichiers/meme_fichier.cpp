#include "fichiers/meme_fichier.h"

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
    return lus_a == lus_b &&
           std::memcmp(octets_a.get(), octets_b.get(), static_cast<std::size_t>(lus_a)) == 0;
}

}  // namespace trelvix
