// The floor a converter cannot go below: reads a file through user space in 128 KiB blocks
// and writes, through a 256 KiB buffer, as many bytes as asked (the size of the itinéraire),
// each a copy of a byte read, spread over the run as the itinéraire would be.
//   plancher_lecture_ecriture ENTREE SORTIE OCTETS_A_ECRIRE
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

constexpr std::size_t taille_lecture = 128 * 1024;
constexpr std::size_t taille_ecriture = 256 * 1024;

[[noreturn]] void echouer(const char* quoi) {
    std::fprintf(stderr, "plancher_lecture_ecriture : %s : %s\n", quoi, std::strerror(errno));
    std::exit(1);
}

class descripteur {
  public:
    explicit descripteur(int fd) : fd_(fd) {}
    ~descripteur() {
        if (fd_ >= 0) ::close(fd_);
    }
    descripteur(const descripteur&) = delete;
    descripteur& operator=(const descripteur&) = delete;
    int fd() const { return fd_; }
    int fermer() { return ::close(std::exchange(fd_, -1)); }

  private:
    int fd_;
};

class sortie_tamponnee {
  public:
    explicit sortie_tamponnee(int fd)
        : fd_(fd), tampon_(std::make_unique_for_overwrite<char[]>(taille_ecriture)) {}

    // Appends `taille` bytes taken in turn from `source` (which is not empty).
    void ajouter(const char* source, std::size_t taille_source, std::size_t taille) {
        std::size_t pris = 0;
        while (taille > 0) {
            std::size_t n = std::min({taille, taille_ecriture - rempli_, taille_source - pris});
            std::memcpy(tampon_.get() + rempli_, source + pris, n);
            rempli_ += n;
            taille -= n;
            pris = (pris + n) % taille_source;
            if (rempli_ == taille_ecriture) vider();
        }
    }
    void vider() {
        for (std::size_t ecrit = 0; ecrit < rempli_;) {
            ssize_t n = ::write(fd_, tampon_.get() + ecrit, rempli_ - ecrit);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) echouer("écriture");
            ecrit += static_cast<std::size_t>(n);
        }
        rempli_ = 0;
    }

  private:
    int fd_;
    std::unique_ptr<char[]> tampon_;
    std::size_t rempli_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage : plancher_lecture_ecriture ENTREE SORTIE OCTETS\n");
        return 2;
    }
    const unsigned long long a_ecrire = std::strtoull(argv[3], nullptr, 10);
    descripteur entree(::open(argv[1], O_RDONLY | O_CLOEXEC));
    if (entree.fd() < 0) echouer(argv[1]);
    struct stat infos {};
    if (::fstat(entree.fd(), &infos) != 0) echouer(argv[1]);
    const auto taille_entree = static_cast<unsigned long long>(infos.st_size);
    descripteur sortie(::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (sortie.fd() < 0) echouer(argv[2]);

    auto bloc = std::make_unique_for_overwrite<char[]>(taille_lecture);
    sortie_tamponnee tampon(sortie.fd());
    unsigned long long lu = 0, ecrit = 0;
    for (;;) {
        ssize_t n = ::read(entree.fd(), bloc.get(), taille_lecture);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) echouer("lecture");
        if (n == 0) break;
        lu += static_cast<unsigned long long>(n);
        // What the itinéraire has reached once this much of the track is read.
        unsigned long long du = taille_entree
                                    ? static_cast<unsigned long long>(
                                          static_cast<long double>(a_ecrire) * lu / taille_entree)
                                    : 0;
        du = std::min(du, a_ecrire);
        tampon.ajouter(bloc.get(), static_cast<std::size_t>(n), du - ecrit);
        ecrit = du;
    }
    const char rien = ' ';
    if (ecrit < a_ecrire) tampon.ajouter(&rien, 1, a_ecrire - ecrit);
    tampon.vider();
    if (sortie.fermer() != 0) echouer("fermeture");
    return 0;
}
