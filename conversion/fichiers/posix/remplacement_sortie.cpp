#include "conversion/fichiers/posix/remplacement_sortie.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/fichiers/posix/chemin_proc.h"
#include "conversion/fichiers/posix/meme_fichier.h"
#include "conversion/fichiers/posix/noms_provisoires.h"
#include "conversion/fichiers/posix/numeros_errno.h"
#include "conversion/fichiers/posix/signaux_nom_provisoire.h"

namespace trelvix {

namespace {

constexpr int essais_de_nom = 100;

// File systems without unnamed files answer O_TMPFILE with one of these.
bool sans_fichier_sans_nom(int valeur_errno) {
    return valeur_errno == EOPNOTSUPP || valeur_errno == EISDIR || valeur_errno == EINVAL ||
           valeur_errno == ENOENT;
}

}  // namespace

remplacement_sortie::remplacement_sortie(emplacement ou, const struct stat* existant,
                                         bool existant_cree, int entree, const std::string& chemin,
                                         reglages choisis)
    : chemin_(chemin),
      nom_final_(std::move(ou.nom)),
      reglages_(choisis),
      dossier_(std::move(ou.dossier)),
      dossier_synchronisable_(ou.dossier_lisible),
      entree_(entree) {
    if (existant && existant_cree) {
        existant_cree_ = true;
        appareil_cree_ = existant->st_dev;
        numero_cree_ = existant->st_ino;
    }
    try {
        if (nom_final_.empty()) echec_systeme(EISDIR, chemin);
        if (reglages_.fichier_sans_nom) creer_sans_nom();
        if (!fichier_) creer_avec_nom();
    } catch (...) {
        effacer_existant_cree();
        throw;
    }
    // Nothing after the file's creation may fail: a constructor that throws runs no
    // destructor, which would leave a hidden name behind.
    if (existant) donner_droits(*existant);
}

remplacement_sortie::~remplacement_sortie() {
    effacer_nom_provisoire();
    effacer_existant_cree();
}

// The empty file this run made at the end of a link is taken away again when the run gives
// up, as long as it is still that file and still empty.
void remplacement_sortie::effacer_existant_cree() {
    if (!existant_cree_) return;
    existant_cree_ = false;
    struct stat infos {};
    if (::fstatat(dossier_.fd(), nom_final_.c_str(), &infos, AT_SYMLINK_NOFOLLOW) == 0 &&
        infos.st_dev == appareil_cree_ && infos.st_ino == numero_cree_ && infos.st_size == 0)
        ::unlinkat(dossier_.fd(), nom_final_.c_str(), 0);
}

// Decided again once the input is read: a network or FUSE mount may have shown the input
// under another name with sizes it had cached, and must not lose the track now.
void remplacement_sortie::verifier_pas_l_entree() {
    if (entree_ < 0) return;
    descripteur actuel(::openat(dossier_.fd(), nom_final_.c_str(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (actuel && meme_fichier_ouvert(entree_, actuel.fd()))
        throw erreur_es(erreur_fichier_partage);
}

void remplacement_sortie::creer_sans_nom() {
    // An unnamed file is named later through /proc, or else by root alone (AT_EMPTY_PATH):
    // without either it could never take the itinéraire's place.
    if (::geteuid() != 0 && ::access(dossier_descripteurs_proc, X_OK) != 0) return;
    int fd = ::openat(dossier_.fd(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd < 0 && !sans_fichier_sans_nom(errno)) echec_systeme(errno, chemin_);
    fichier_ = descripteur(fd);
}

void remplacement_sortie::creer_avec_nom() {
    for (int essai = 0; essai < essais_de_nom; ++essai) {
        std::string nom = nom_provisoire_signe();
        signaux_retenus retenus;
        int fd = ::openat(dossier_.fd(), nom.c_str(),
                          O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0) {
            fichier_ = descripteur(fd);
            nom_provisoire_ = nom;
            retenir_nom_provisoire(dossier_.fd(), nom_provisoire_.c_str());
            return;
        }
        if (errno != EEXIST) echec_systeme(errno, chemin_);
    }
    echec_systeme(EEXIST, chemin_);
}

void remplacement_sortie::donner_droits(const struct stat& existant) {
    // As far as the file system keeps owners and permissions: FAT, for one, keeps neither,
    // and refuses to be told; the itinéraire is written all the same.
    if (::geteuid() == 0) (void)::fchown(fichier_.fd(), existant.st_uid, existant.st_gid);
    (void)::fchmod(fichier_.fd(), existant.st_mode & 07777);
}

// Gives the unnamed file a hidden name in the folder, through /proc, or else directly
// (which needs CAP_DAC_READ_SEARCH). Called with the signals held, right before the rename.
void remplacement_sortie::nommer() {
    const std::string lien = chemin_proc(fichier_.fd());
    for (int essai = 0; essai < essais_de_nom; ++essai) {
        std::string nom = nom_provisoire_signe();
        int resultat =
            ::linkat(AT_FDCWD, lien.c_str(), dossier_.fd(), nom.c_str(), AT_SYMLINK_FOLLOW);
        if (resultat != 0 && errno == ENOENT)
            resultat = ::linkat(fichier_.fd(), "", dossier_.fd(), nom.c_str(), AT_EMPTY_PATH);
        if (resultat == 0) {
            nom_provisoire_ = nom;
            retenir_nom_provisoire(dossier_.fd(), nom_provisoire_.c_str());
            return;
        }
        if (errno != EEXIST) echec_systeme(errno, chemin_);
    }
    echec_systeme(EEXIST, chemin_);
}

// Everything that may take time (the flush, the check of the input) comes before the new
// file gets a name: between its name and the rename nothing runs but the two calls, so that
// a run killed outright (SIGKILL, a power cut) has the least chance of leaving it behind.
// A name left all the same is removed by a later run (noms_provisoires.h).
void remplacement_sortie::valider() {
    if (reglages_.synchroniser && ::fdatasync(fichier_.fd()) != 0) echec_systeme(errno, chemin_);
    verifier_pas_l_entree();
    {
        signaux_retenus retenus;
        if (nom_provisoire_.empty()) nommer();
        if (reglages_.entre_nom_et_renommage) reglages_.entre_nom_et_renommage();
        if (::renameat(dossier_.fd(), nom_provisoire_.c_str(), dossier_.fd(), nom_final_.c_str()) !=
            0)
            echec_systeme(errno, chemin_);
        nom_provisoire_.clear();
        oublier_nom_provisoire();
        existant_cree_ = false;
    }
    if (reglages_.synchroniser) synchroniser_dossier();
}

// The rename reaches the device with the folder. A file system that cannot sync a folder
// says so with EINVAL (some FUSE ones) or EROFS; any other failure is reported: the itinéraire
// is in place, but may not survive a power cut.
void remplacement_sortie::synchroniser_dossier() {
    if (!dossier_synchronisable_) return;
    if (::fsync(dossier_.fd()) != 0 && errno != EINVAL && errno != EROFS)
        echec_systeme(errno, chemin_);
}

void remplacement_sortie::effacer_nom_provisoire() {
    if (nom_provisoire_.empty()) return;
    signaux_retenus retenus;
    ::unlinkat(dossier_.fd(), nom_provisoire_.c_str(), 0);
    nom_provisoire_.clear();
    oublier_nom_provisoire();
}

void remplacement_sortie::fermer() {
    effacer_nom_provisoire();
    effacer_existant_cree();
    // On Linux the descriptor is released even when close reports EINTR: never retry.
    int fd = fichier_.liberer();
    if (::close(fd) != 0 && errno != EINTR) echec_systeme(errno, chemin_);
}

}  // namespace trelvix
