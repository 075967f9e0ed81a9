#include "operations_posix.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <cerrno>

#include "cible_finale.h"
#include "descripteur.h"
#include "erreur_es.h"
#include "meme_fichier.h"
#include "numeros_erreur.h"

namespace trelvix {

namespace {

struct stat infos_de(int fd) {
    struct stat infos {};
    if (::fstat(fd, &infos) != 0) echec_systeme(errno);
    return infos;
}

bool memes_instants(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether the existing output open as `sortie` is the input open as `entree`, however
// each was reached.
bool est_l_entree(const struct stat& infos_sortie, int entree, const std::string& chemin) {
    switch (parente(infos_sortie, infos_de(entree))) {
        case parente_fichiers::memes:
            return true;
        case parente_fichiers::differents:
            return false;
        case parente_fichiers::a_comparer:
            break;
    }
    descripteur sortie_lue(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    return !sortie_lue || memes_premiers_octets(entree, sortie_lue.fd());
}

// Checks an existing output opened for writing; returns what the system says of it.
struct stat verifier_sortie(int fd, int entree, const std::string& chemin) {
    struct stat sortie = infos_de(fd);
    if (S_ISDIR(sortie.st_mode)) throw erreur_es(erreur_acces_refuse);
    if (entree >= 0 && est_l_entree(sortie, entree, chemin))
        throw erreur_es(erreur_fichier_partage);
    // A read-only file is never replaced, even by root.
    if (S_ISREG(sortie.st_mode) && (sortie.st_mode & 0222) == 0)
        throw erreur_es(erreur_acces_refuse);
    return sortie;
}

// Whether `chemin` names the very file open with details `infos`. Not so for a path through
// /proc/self/fd to a file removed since, for one.
bool nomme(const std::string& chemin, const struct stat& infos) {
    struct stat au_chemin {};
    return ::stat(chemin.c_str(), &au_chemin) == 0 && au_chemin.st_dev == infos.st_dev &&
           au_chemin.st_ino == infos.st_ino;
}

void rendre_bloquant(int fd, const std::string& chemin) {
    int drapeaux = ::fcntl(fd, F_GETFL);
    if (drapeaux < 0 || ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK) < 0)
        echec_systeme(errno, chemin);
}

// A descriptor set non-blocking by whoever gave it (a standard stream) is waited for.
void attendre(int fd, short evenement) {
    pollfd attente{fd, evenement, 0};
    while (::poll(&attente, 1, -1) < 0)
        if (errno != EINTR) echec_systeme(errno);
}

}  // namespace

operations_fichiers::poignee operations_posix_impl::retenir_entree(poignee entree) {
    entrees_[entree] = infos_de(entree);
    return entree;
}

operations_fichiers::poignee operations_posix_impl::ouvrir_lecture(const std::string& chemin) {
    int fd;
    do {
        fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) echec_systeme(errno, chemin);
    descripteur entree(fd);
    struct stat infos {};
    if (::fstat(fd, &infos) != 0) echec_systeme(errno, chemin);
    if (S_ISDIR(infos.st_mode)) echec_systeme(EISDIR, chemin);
    entrees_[fd] = infos;
    return entree.liberer();
}

operations_fichiers::poignee operations_posix_impl::remplacer(const std::string& chemin,
                                                              const struct stat* existant) {
    auto remplacement =
        std::make_unique<remplacement_sortie>(cible_finale(chemin), existant, chemin, reglages_);
    poignee fd = remplacement->poignee();
    remplacements_[fd] = std::move(remplacement);
    return fd;
}

// The existing output is opened for writing only to learn whether it may be written and
// what it is: it is neither emptied nor changed. A regular file is then replaced whole;
// anything else (a FIFO, a character device, a path through /proc/self/fd) is written
// through this descriptor.
operations_fichiers::poignee operations_posix_impl::creer_ecriture(const std::string& chemin,
                                                                   poignee entree) {
    if (chemin.empty()) echec_systeme(ENOENT, chemin);
    int fd;
    do {
        // O_NONBLOCK only keeps a FIFO without reader from hanging the open.
        fd = ::open(chemin.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno != ENOENT) echec_systeme(errno, chemin);
        return remplacer(chemin, nullptr);
    }
    descripteur existant(fd);
    const struct stat infos = verifier_sortie(fd, entree, chemin);
    if (S_ISREG(infos.st_mode) && nomme(cible_finale(chemin), infos))
        return remplacer(chemin, &infos);
    if (S_ISREG(infos.st_mode) && ::ftruncate(fd, 0) != 0) echec_systeme(errno, chemin);
    rendre_bloquant(fd, chemin);
    return existant.liberer();
}

std::size_t operations_posix_impl::lire(poignee fichier, char* tampon, std::size_t taille) {
    for (;;) {
        ssize_t lu = ::read(fichier, tampon, taille);
        if (lu >= 0) return static_cast<std::size_t>(lu);
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            attendre(fichier, POLLIN);
        else if (errno != EINTR)
            echec_systeme(errno);
    }
}

void operations_posix_impl::verifier_entree(poignee entree) {
    auto ouverte = entrees_.find(entree);
    if (ouverte == entrees_.end() || !S_ISREG(ouverte->second.st_mode)) return;
    const struct stat& avant = ouverte->second;
    const struct stat apres = infos_de(entree);
    if (apres.st_size != avant.st_size || !memes_instants(apres.st_mtim, avant.st_mtim) ||
        !memes_instants(apres.st_ctim, avant.st_ctim))
        throw erreur_es(erreur_fichier_partage);
}

void operations_posix_impl::ecrire(poignee fichier, const char* donnees, std::size_t taille) {
    while (taille > 0) {
        ssize_t ecrit = ::write(fichier, donnees, taille);
        if (ecrit < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                attendre(fichier, POLLOUT);
            else if (errno != EINTR)
                echec_systeme(errno);
            continue;
        }
        if (ecrit == 0) echec_systeme(ENOSPC);
        donnees += ecrit;
        taille -= static_cast<std::size_t>(ecrit);
    }
}

std::optional<std::uint64_t> operations_posix_impl::taille_entree(poignee entree) {
    auto ouverte = entrees_.find(entree);
    if (ouverte == entrees_.end() || !S_ISREG(ouverte->second.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(ouverte->second.st_size);
}

// Only the new file that replaces a route is known to be regular, and opened for reading too.
bool operations_posix_impl::repositionnable(poignee sortie) {
    return remplacements_.contains(sortie);
}

std::size_t operations_posix_impl::lire_a(poignee sortie, char* tampon, std::size_t taille,
                                          std::uint64_t position) {
    for (;;) {
        ssize_t lu = ::pread(sortie, tampon, taille, static_cast<off_t>(position));
        if (lu >= 0) return static_cast<std::size_t>(lu);
        if (errno != EINTR) echec_systeme(errno);
    }
}

void operations_posix_impl::ecrire_a(poignee sortie, const char* donnees, std::size_t taille,
                                     std::uint64_t position) {
    while (taille > 0) {
        ssize_t ecrit = ::pwrite(sortie, donnees, taille, static_cast<off_t>(position));
        if (ecrit < 0) {
            if (errno != EINTR) echec_systeme(errno);
            continue;
        }
        if (ecrit == 0) echec_systeme(ENOSPC);
        donnees += ecrit;
        position += static_cast<std::uint64_t>(ecrit);
        taille -= static_cast<std::size_t>(ecrit);
    }
}

void operations_posix_impl::tronquer(poignee sortie, std::uint64_t taille) {
    int resultat;
    do {
        resultat = ::ftruncate(sortie, static_cast<off_t>(taille));
    } while (resultat != 0 && errno == EINTR);
    if (resultat != 0) echec_systeme(errno);
}

void operations_posix_impl::valider(poignee sortie) {
    auto remplacement = remplacements_.find(sortie);
    if (remplacement != remplacements_.end()) remplacement->second->valider();
}

void operations_posix_impl::fermer(poignee fichier) {
    entrees_.erase(fichier);
    auto remplacement = remplacements_.find(fichier);
    if (remplacement != remplacements_.end()) {
        std::unique_ptr<remplacement_sortie> ferme = std::move(remplacement->second);
        remplacements_.erase(remplacement);
        ferme->fermer();
        return;
    }
    // On Linux the descriptor is released even when close reports EINTR: never retry.
    if (::close(fichier) != 0 && errno != EINTR) echec_systeme(errno);
}

std::optional<identite_fichier> operations_posix_impl::identifier(const std::string& chemin) {
    struct stat infos {};
    if (::stat(chemin.c_str(), &infos) != 0) return std::nullopt;
    return identite_fichier{static_cast<std::uint64_t>(infos.st_dev),
                            static_cast<std::uint64_t>(infos.st_ino)};
}

operations_fichiers& operations_posix() {
    static operations_posix_impl operations;
    return operations;
}

operations_fichiers& operations_systeme() { return operations_posix(); }

}  // namespace trelvix
