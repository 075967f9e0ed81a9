#include "conversion/fichiers/posix/operations.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <cerrno>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/fichiers/posix/chemin_proc.h"
#include "conversion/fichiers/posix/descripteur.h"
#include "conversion/fichiers/posix/lieu_sortie.h"
#include "conversion/fichiers/posix/meme_fichier.h"
#include "conversion/fichiers/posix/noms_provisoires.h"
#include "conversion/fichiers/posix/numeros_errno.h"

namespace trelvix {

namespace {

// Opening the output again when what was opened left the path at once: another run putting
// its itinéraire there. Past this many turns, the path is taken to be in use.
constexpr int essais_d_ouverture = 20;

struct stat infos_de(int fd) {
    struct stat infos {};
    if (::fstat(fd, &infos) != 0) echec_systeme(errno);
    return infos;
}

bool memes_instants(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether the existing output open for writing as `sortie` is the input open as `entree`,
// however each was reached: judged on the two open files, the output read through a
// descriptor of its own (what cannot be read counts as the input).
bool est_l_entree(int sortie, int entree) {
    const parente_fichiers selon_ouverts = parente_ouverts(sortie, entree);
    if (selon_ouverts != parente_fichiers::a_comparer)
        return selon_ouverts == parente_fichiers::memes;
    descripteur sortie_lue(
        ::open(chemin_proc(sortie).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    return !sortie_lue || memes_contenus(entree, sortie_lue.fd());
}

// Checks an existing output opened for writing; returns what the system says of it.
struct stat verifier_sortie(int fd, int entree) {
    struct stat sortie = infos_de(fd);
    if (S_ISDIR(sortie.st_mode)) throw erreur_es(erreur_acces_refuse);
    if (entree >= 0 && S_ISREG(sortie.st_mode) && est_l_entree(fd, entree))
        throw erreur_es(erreur_fichier_partage);
    // Anything else (a FIFO, a device, a socket) is the input when it is the same object:
    // written and read by one run, it would never end.
    if (entree >= 0 && !S_ISREG(sortie.st_mode)) {
        const struct stat lue = infos_de(entree);
        if (lue.st_dev == sortie.st_dev && lue.st_ino == sortie.st_ino)
            throw erreur_es(erreur_fichier_partage);
    }
    // A read-only file is never replaced, even by root.
    if (S_ISREG(sortie.st_mode) && (sortie.st_mode & 0222) == 0)
        throw erreur_es(erreur_acces_refuse);
    return sortie;
}

// The file the new itinéraire will replace, opened for reading at the very name the rename
// will go to (`ou`), once that name is seen to hold the file the kernel opened at the path
// (`infos`): no descriptor when it no longer does (another run put its itinéraire there).
descripteur ouvrir_existant(const emplacement_sortie& ou, const struct stat& infos,
                            const std::string& chemin) {
    int fd;
    do {
        fd = ::openat(ou.dossier.fd(), ou.nom.c_str(),
                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && (errno == ENOENT || errno == ELOOP)) return descripteur();
    if (fd < 0) echec_systeme(errno, chemin);
    descripteur existant(fd);
    const struct stat lu = infos_de(fd);
    if (lu.st_dev != infos.st_dev || lu.st_ino != infos.st_ino) return descripteur();
    return existant;
}

std::size_t lire_a_la_position(int fd, char* tampon, std::size_t taille, std::uint64_t position) {
    for (;;) {
        ssize_t lu = ::pread(fd, tampon, taille, static_cast<off_t>(position));
        if (lu >= 0) return static_cast<std::size_t>(lu);
        if (errno != EINTR) echec_systeme(errno);
    }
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
    fichiers_[entree] = fichier_ouvert{infos_de(entree), nullptr, {}};
    return entree;
}

const struct stat* operations_posix_impl::entree_reguliere(poignee entree) const {
    auto ouvert = fichiers_.find(entree);
    if (ouvert == fichiers_.end() || ouvert->second.remplacement ||
        !S_ISREG(ouvert->second.infos.st_mode))
        return nullptr;
    return &ouvert->second.infos;
}

remplacement_sortie* operations_posix_impl::remplacement_de(poignee sortie) const {
    auto ouvert = fichiers_.find(sortie);
    return ouvert == fichiers_.end() ? nullptr : ouvert->second.remplacement.get();
}

operations_fichiers::poignee operations_posix_impl::ouvrir_lecture(const std::string& chemin) {
    return ouvrir_entree(chemin, true);
}

// A track that must be a file is opened without waiting (a named pipe without a writer would
// hold the open for ever) and refused at once when it is not one: a pipe or a device such as
// /dev/zero would hold the run as long as it gives bytes.
operations_fichiers::poignee operations_posix_impl::ouvrir_entree(const std::string& chemin,
                                                                  bool fichiers_seuls) {
    const int drapeaux = O_RDONLY | O_CLOEXEC | O_NOCTTY | (fichiers_seuls ? O_NONBLOCK : 0);
    int fd;
    do {
        fd = ::open(chemin.c_str(), drapeaux);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) echec_systeme(errno, chemin);
    descripteur entree(fd);
    struct stat infos {};
    if (::fstat(fd, &infos) != 0) echec_systeme(errno, chemin);
    // A folder is never a track, in any mode: the same number as a pipe or a device refused.
    if (S_ISDIR(infos.st_mode)) throw erreur_es(erreur_pas_un_fichier);
    if (fichiers_seuls && !S_ISREG(infos.st_mode)) throw erreur_es(erreur_pas_un_fichier);
    if (fichiers_seuls) rendre_bloquant(fd, chemin);
    fichiers_[fd] = fichier_ouvert{infos, nullptr, {}};
    return entree.liberer();
}

// Hidden files that killed runs left in the folder are removed the first time a run writes
// there (once per folder: a batch writing thousands of itinéraires lists it once).
void operations_posix_impl::balayer_une_fois(int dossier) {
    struct stat infos {};
    if (::fstat(dossier, &infos) != 0 ||
        !dossiers_balayes_.insert({infos.st_dev, infos.st_ino}).second)
        return;
    effacer_fichiers_abandonnes(dossier);
}

operations_fichiers::poignee operations_posix_impl::remplacer(
    emplacement_sortie ou, const struct stat* existant, bool existant_cree, descripteur existant_lu,
    poignee entree, const std::string& chemin) {
    balayer_une_fois(ou.dossier.fd());
    auto remplacement = std::make_unique<remplacement_sortie>(
        std::move(ou), existant, existant_cree, entree, chemin, reglages_);
    poignee fd = remplacement->poignee();
    fichiers_[fd] = fichier_ouvert{{}, std::move(remplacement), std::move(existant_lu)};
    return fd;
}

// The output is opened by the kernel in its folder, links followed by the kernel with the
// protections it gives (a link planted in a shared sticky folder by someone else is
// refused: "Accès au fichier refusé."), never by the program itself. What was opened is
// then looked at on its descriptor:
// - not a regular file (a FIFO, a character device): written through this descriptor;
// - a regular file: never written in place, neither emptied nor changed; a new file takes
//   its place by rename, in the folder where the file opened lies, found from the descriptor;
//   a file that left the path meanwhile (another run put its itinéraire there) is opened again;
//   the file is also opened for reading there, for verifier_remplace();
// - nothing: a new file gets the name; a link to nothing gets its target made empty by the
//   kernel, then replaced like any file.
operations_fichiers::poignee operations_posix_impl::creer_ecriture(const std::string& chemin,
                                                                   poignee entree) {
    if (chemin.empty()) echec_systeme(ENOENT, chemin);
    emplacement_sortie dossier =
        ouvrir_emplacement(dossier_de(chemin), nom_dans_dossier(chemin), chemin);
    if (dossier.nom.empty()) echec_systeme(EISDIR, chemin);
    const int dossier_fd = dossier.dossier.fd();
    const char* nom = dossier.nom.c_str();
    // O_NONBLOCK only keeps a FIFO without reader from hanging the open.
    constexpr int drapeaux = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    for (int essai = 0; essai < essais_d_ouverture; ++essai) {
        bool cree = false;
        int fd = ::openat(dossier_fd, nom, drapeaux);
        if (fd < 0 && errno == EINTR) continue;
        if (fd < 0) {
            if (errno != ENOENT) echec_systeme(errno, chemin);
            struct stat lien {};
            if (::fstatat(dossier_fd, nom, &lien, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT) echec_systeme(errno, chemin);
                return remplacer(std::move(dossier), nullptr, false, descripteur(), entree, chemin);
            }
            if (!S_ISLNK(lien.st_mode)) continue;  // made meanwhile: opened on the next turn
            fd = ::openat(dossier_fd, nom, drapeaux | O_CREAT, 0666);
            if (fd < 0) {
                if (errno == EINTR || (errno == ENOENT && essai + 1 < essais_d_ouverture)) continue;
                echec_systeme(errno, chemin);
            }
            cree = true;
        }
        descripteur existant(fd);
        const struct stat infos = verifier_sortie(fd, entree);
        if (!S_ISREG(infos.st_mode)) {
            rendre_bloquant(fd, chemin);
            return existant.liberer();
        }
        std::optional<emplacement_sortie> ou = lieu_fichier_ouvert(dossier, infos, fd);
        if (!ou) continue;
        descripteur existant_lu = ouvrir_existant(*ou, infos, chemin);
        if (!existant_lu) continue;
        cree = cree && infos.st_size == 0;
        return remplacer(std::move(*ou), &infos, cree, std::move(existant_lu), entree, chemin);
    }
    throw erreur_es(erreur_fichier_partage);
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
    const struct stat* avant = entree_reguliere(entree);
    if (!avant) return;
    const struct stat apres = infos_de(entree);
    if (apres.st_size != avant->st_size || !memes_instants(apres.st_mtim, avant->st_mtim) ||
        !memes_instants(apres.st_ctim, avant->st_ctim))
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
    const struct stat* infos = entree_reguliere(entree);
    if (!infos) return std::nullopt;
    return static_cast<std::uint64_t>(infos->st_size);
}

// Only the new file that replaces an itinéraire is known to be regular, and opened for reading too.
bool operations_posix_impl::repositionnable(poignee sortie) {
    return remplacement_de(sortie) != nullptr;
}

std::size_t operations_posix_impl::lire_a(poignee sortie, char* tampon, std::size_t taille,
                                          std::uint64_t position) {
    return lire_a_la_position(sortie, tampon, taille, position);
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

// The file replaced is read through the descriptor creer_ecriture() opened on it, then let go.
void operations_posix_impl::verifier_remplace(poignee sortie, const examen_remplace& remplacable) {
    auto ouvert = fichiers_.find(sortie);
    if (ouvert == fichiers_.end() || !ouvert->second.existant) return;
    const descripteur existant = std::move(ouvert->second.existant);
    const int fd = existant.fd();
    if (!remplacable([fd](char* tampon, std::size_t taille, std::uint64_t position) {
            return lire_a_la_position(fd, tampon, taille, position);
        }))
        throw erreur_es(erreur_pas_un_itineraire);
}

// The file replaced is let go before the new one takes its place, as on Windows.
void operations_posix_impl::valider(poignee sortie) {
    auto ouvert = fichiers_.find(sortie);
    if (ouvert == fichiers_.end() || !ouvert->second.remplacement) return;
    ouvert->second.existant = descripteur();
    ouvert->second.remplacement->valider();
}

void operations_posix_impl::fermer(poignee fichier) {
    auto ouvert = fichiers_.find(fichier);
    if (ouvert != fichiers_.end()) {
        std::unique_ptr<remplacement_sortie> remplacement = std::move(ouvert->second.remplacement);
        fichiers_.erase(ouvert);
        if (remplacement) {
            remplacement->fermer();
            return;
        }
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

operations_fichiers& operations_systeme() {
    return operations_posix();
}

}  // namespace trelvix
