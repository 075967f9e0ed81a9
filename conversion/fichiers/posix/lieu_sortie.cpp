#include "conversion/fichiers/posix/lieu_sortie.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <vector>

#include "conversion/fichiers/dossier_et_nom.h"
#include "conversion/fichiers/posix/chemin_proc.h"
#include "conversion/fichiers/posix/numeros_errno.h"

namespace trelvix {

namespace {

bool tient(int dossier, const std::string& nom, const struct stat& infos) {
    struct stat au_nom {};
    return ::fstatat(dossier, nom.c_str(), &au_nom, AT_SYMLINK_NOFOLLOW) == 0 &&
           au_nom.st_dev == infos.st_dev && au_nom.st_ino == infos.st_ino;
}

// The path the kernel keeps for an open file; empty when it has none (a file removed).
std::string chemin_noyau(int fd) {
    const std::string lien = chemin_proc(fd);
    std::vector<char> chemin(256);
    for (;;) {
        ssize_t lu = ::readlink(lien.c_str(), chemin.data(), chemin.size());
        if (lu < 0) return {};
        if (static_cast<std::size_t>(lu) < chemin.size()) {
            std::string trouve(chemin.data(), static_cast<std::size_t>(lu));
            return trouve.starts_with('/') ? trouve : std::string();
        }
        chemin.resize(chemin.size() * 2);
    }
}

}  // namespace

// Read access is only needed to sync the folder, so a folder that may be written but not
// listed is opened for paths only.
std::optional<emplacement_sortie> essayer_emplacement(const std::string& dossier, std::string nom) {
    int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool lisible = fd >= 0;
    if (fd < 0 && errno == EACCES) fd = ::open(dossier.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    return emplacement_sortie{descripteur(fd), lisible, std::move(nom)};
}

emplacement_sortie ouvrir_emplacement(const std::string& dossier, std::string nom,
                                      const std::string& chemin) {
    std::optional<emplacement_sortie> ouvert = essayer_emplacement(dossier, std::move(nom));
    if (!ouvert) echec_systeme(errno, chemin);
    return std::move(*ouvert);
}

std::string dossier_de(const std::string& chemin) {
    const std::size_t debut = debut_du_nom(chemin, '/');
    if (debut == 0) return ".";
    return debut == 1 ? "/" : chemin.substr(0, debut - 1);
}

std::string nom_dans_dossier(const std::string& chemin) {
    return chemin.substr(debut_du_nom(chemin, '/'));
}

std::optional<emplacement_sortie> lieu_fichier_ouvert(emplacement_sortie& ou,
                                                      const struct stat& infos, int fd) {
    if (tient(ou.dossier.fd(), ou.nom, infos)) return std::move(ou);
    // The name is only a hint: what decides is that the name, in the folder now opened,
    // holds the very file (a name whose file was removed reads "... (deleted)" and holds
    // nothing).
    std::string chemin = chemin_noyau(fd);
    if (chemin.empty()) return std::nullopt;
    std::optional<emplacement_sortie> trouve =
        essayer_emplacement(dossier_de(chemin), nom_dans_dossier(chemin));
    if (!trouve || !tient(trouve->dossier.fd(), trouve->nom, infos)) return std::nullopt;
    return trouve;
}

}  // namespace trelvix
