#include "operations_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "erreur_es.h"
#include "numeros_erreur.h"

namespace trelvix {

namespace {

[[noreturn]] void echec(int valeur_errno, std::string_view chemin = {}) {
    throw erreur_es(numero_pour_errno(valeur_errno, chemin));
}

struct stat infos_de(int fd) {
    struct stat infos {};
    if (::fstat(fd, &infos) != 0) echec(errno);
    return infos;
}

// Closes a descriptor that is being given up after a refusal; its own result does not
// matter any more.
void abandonner(int fd) {
    int sauve = errno;
    ::close(fd);
    errno = sauve;
}

bool meme_fichier(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Checks an existing file opened for output before anything of it is changed; returns what
// the system says of it.
struct stat verifier_sortie(int fd, int entree) {
    struct stat sortie = infos_de(fd);
    if (S_ISDIR(sortie.st_mode)) throw erreur_es(erreur_acces_refuse);
    if (entree >= 0 && meme_fichier(sortie, infos_de(entree)))
        throw erreur_es(erreur_fichier_partage);
    // A read-only file is never replaced, even by root.
    if (S_ISREG(sortie.st_mode) && (sortie.st_mode & 0222) == 0)
        throw erreur_es(erreur_acces_refuse);
    return sortie;
}

// Opens an existing output (or the target of a dangling link) without emptying it, checks
// it, and only then empties it.
int ouvrir_existant(const std::string& chemin, int entree) {
    // O_NONBLOCK only keeps a FIFO without reader from hanging the open.
    int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) echec(errno, chemin);
    try {
        const struct stat sortie = verifier_sortie(fd, entree);
        if (S_ISREG(sortie.st_mode) && ::ftruncate(fd, 0) != 0) echec(errno, chemin);
        int drapeaux = ::fcntl(fd, F_GETFL);
        if (drapeaux < 0 || ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK) < 0) echec(errno, chemin);
    } catch (...) {
        abandonner(fd);
        throw;
    }
    return fd;
}

}  // namespace

operations_fichiers::poignee operations_posix_impl::ouvrir_lecture(const std::string& chemin) {
    int fd;
    do {
        fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) echec(errno, chemin);
    struct stat infos {};
    if (::fstat(fd, &infos) != 0 || S_ISDIR(infos.st_mode)) {
        int erreur = S_ISDIR(infos.st_mode) ? EISDIR : errno;
        abandonner(fd);
        echec(erreur, chemin);
    }
    return fd;
}

operations_fichiers::poignee operations_posix_impl::creer_ecriture(const std::string& chemin,
                                                                   poignee entree) {
    // A new file is created exclusively; an existing one goes through the checks first.
    int fd;
    do {
        fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) return fd;
    if (errno != EEXIST) echec(errno, chemin);
    return ouvrir_existant(chemin, entree);
}

std::size_t operations_posix_impl::lire(poignee fichier, char* tampon, std::size_t taille) {
    for (;;) {
        ssize_t lu = ::read(fichier, tampon, taille);
        if (lu >= 0) return static_cast<std::size_t>(lu);
        if (errno != EINTR) echec(errno);
    }
}

void operations_posix_impl::ecrire(poignee fichier, const char* donnees, std::size_t taille) {
    while (taille > 0) {
        ssize_t ecrit = ::write(fichier, donnees, taille);
        if (ecrit < 0) {
            if (errno == EINTR) continue;
            echec(errno);
        }
        if (ecrit == 0) echec(ENOSPC);
        donnees += ecrit;
        taille -= static_cast<std::size_t>(ecrit);
    }
}

void operations_posix_impl::fermer(poignee fichier) {
    // On Linux the descriptor is released even when close reports EINTR: never retry.
    if (::close(fichier) != 0 && errno != EINTR) echec(errno);
}

operations_fichiers& operations_posix() {
    static operations_posix_impl operations;
    return operations;
}

}  // namespace trelvix
