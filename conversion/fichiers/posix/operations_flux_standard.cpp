#include "conversion/fichiers/operations_flux_standard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/fichiers/posix/numeros_errno.h"
#include "conversion/fichiers/posix/operations.h"

namespace trelvix {

namespace {

int dupliquer(int fd) {
    int copie = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    if (copie < 0) echec_systeme(errno, "-");
    return copie;
}

bool meme_fichier(int a, int b) {
    struct stat infos_a {
    }, infos_b{};
    return ::fstat(a, &infos_a) == 0 && ::fstat(b, &infos_b) == 0 && S_ISREG(infos_a.st_mode) &&
           infos_a.st_dev == infos_b.st_dev && infos_a.st_ino == infos_b.st_ino;
}

}  // namespace

template <>
operations_fichiers::poignee avec_flux_standard<operations_posix_impl>::ouvrir_lecture(
    const std::string& chemin) {
    // Named pipes and devices too, read as they come, as a filter does.
    if (chemin != nom_flux_standard) return ouvrir_entree(chemin, false);
    if (fermes_.entree) throw erreur_es(erreur_poignee_invalide);
    return retenir_entree(dupliquer(STDIN_FILENO));
}

template <>
operations_fichiers::poignee avec_flux_standard<operations_posix_impl>::creer_ecriture(
    const std::string& chemin, poignee entree) {
    if (chemin != nom_flux_standard) return operations_posix_impl::creer_ecriture(chemin, entree);
    if (fermes_.sortie) throw erreur_es(erreur_poignee_invalide);
    if (entree >= 0 && meme_fichier(STDOUT_FILENO, entree)) throw erreur_es(erreur_fichier_partage);
    return dupliquer(STDOUT_FILENO);
}

std::unique_ptr<operations_fichiers> operations_flux_standard(flux_fermes fermes) {
    return std::make_unique<avec_flux_standard<operations_posix_impl>>(fermes);
}

}  // namespace trelvix
