#include "fichiers/cible_finale.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <vector>

#include "fichiers/erreur_es.h"
#include "fichiers/numeros_erreur.h"

namespace trelvix {

namespace {

// As many links as the kernel follows in one path.
constexpr int liens_au_plus = 40;

std::string lire_lien(const std::string& lien, std::size_t taille_annoncee) {
    std::vector<char> cible(taille_annoncee + 2);
    for (;;) {
        ssize_t lu = ::readlink(lien.c_str(), cible.data(), cible.size());
        if (lu < 0) echec_systeme(errno, lien);
        if (static_cast<std::size_t>(lu) < cible.size())
            return std::string(cible.data(), static_cast<std::size_t>(lu));
        cible.resize(cible.size() * 2);
    }
}

}  // namespace

std::string dossier_de(const std::string& chemin) {
    std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos) return ".";
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

std::string nom_dans_dossier(const std::string& chemin) {
    std::size_t barre = chemin.rfind('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

std::string cible_finale(const std::string& chemin) {
    std::string courant = chemin;
    for (int liens = 0; liens <= liens_au_plus; ++liens) {
        struct stat infos {};
        if (::lstat(courant.c_str(), &infos) != 0) {
            if (errno == ENOENT) return courant;
            echec_systeme(errno, courant);
        }
        if (!S_ISLNK(infos.st_mode)) return courant;
        std::string cible = lire_lien(courant, static_cast<std::size_t>(infos.st_size));
        courant = cible.starts_with('/') ? cible : dossier_de(courant) + "/" + cible;
    }
    echec_systeme(ELOOP, chemin);
}

}  // namespace trelvix
