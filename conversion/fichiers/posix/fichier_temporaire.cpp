#include "conversion/fichiers/fichier_temporaire.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/posix/descripteur.h"
#include "conversion/fichiers/posix/numeros_errno.h"

namespace trelvix {

namespace {

std::string dossier_temporaire_systeme() {
    const char* dossier = std::getenv("TMPDIR");
    return dossier && *dossier ? dossier : "/tmp";
}

// The last call's failure (errno), naming the folder.
[[noreturn]] void echec_dans(const std::string& dossier) {
    const int valeur_errno = errno;
    try {
        echec_systeme(valeur_errno);
    } catch (const erreur_es& erreur) {
        throw erreur_es(erreur, lieu_dossier_temporaire(dossier));
    }
}

// Unnamed where the file system allows it; else a name removed at once.
int ouvrir_temporaire(const std::string& dossier) {
    int fd = ::open(dossier.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    std::string modele = dossier + "/.trelvix-XXXXXX";
    fd = ::mkostemp(modele.data(), O_CLOEXEC);
    if (fd < 0) echec_dans(dossier);
    ::unlink(modele.c_str());
    return fd;
}

}  // namespace

struct fichier_temporaire::systeme {
    std::string dossier;
    descripteur fd;
};

fichier_temporaire::fichier_temporaire() {
    std::string dossier = dossier_temporaire_systeme();
    descripteur fd(ouvrir_temporaire(dossier));
    systeme_ = std::make_unique<systeme>(systeme{std::move(dossier), std::move(fd)});
}

fichier_temporaire::~fichier_temporaire() = default;

void fichier_temporaire::ecrire(const void* donnees, std::size_t taille) {
    const char* octets = static_cast<const char*>(donnees);
    while (taille > 0) {
        ssize_t ecrit = ::write(systeme_->fd.fd(), octets, taille);
        if (ecrit < 0) {
            if (errno == EINTR) continue;
            echec_dans(systeme_->dossier);
        }
        octets += ecrit;
        taille -= static_cast<std::size_t>(ecrit);
    }
}

void fichier_temporaire::revenir_au_debut() {
    if (::lseek(systeme_->fd.fd(), 0, SEEK_SET) != 0) echec_dans(systeme_->dossier);
}

std::size_t fichier_temporaire::lire(void* tampon, std::size_t taille) {
    for (;;) {
        ssize_t lu = ::read(systeme_->fd.fd(), tampon, taille);
        if (lu >= 0) return static_cast<std::size_t>(lu);
        if (errno != EINTR) echec_dans(systeme_->dossier);
    }
}

}  // namespace trelvix
