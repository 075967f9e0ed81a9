#include "conversion/fichiers/posix/noms_provisoires.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "conversion/fichiers/lettres_au_hasard.h"
#include "conversion/fichiers/posix/descripteur.h"

namespace trelvix {

namespace {

constexpr std::string_view prefixe = ".trelvix-";
constexpr std::size_t lettres_signees = 6;
constexpr std::size_t lettres_seules = 12;

struct fermer_liste {
    void operator()(DIR* liste) const { ::closedir(liste); }
};

// Who made a hidden file, as its name records it.
struct auteur {
    std::string demarrage;  // the boot id's first 8 hex digits
    std::uint64_t espace_pid = 0;
    std::uint64_t pid = 0;
    std::uint64_t debut = 0;  // start time, in clock ticks after the boot
};

// A small file of /proc, whole (a few hundred bytes).
std::optional<std::string> lire_petit_fichier(const char* chemin) {
    descripteur fd(::open(chemin, O_RDONLY | O_CLOEXEC));
    if (!fd) return std::nullopt;
    char tampon[1024];
    ssize_t lu = ::read(fd.fd(), tampon, sizeof tampon);
    if (lu <= 0) return std::nullopt;
    return std::string(tampon, static_cast<std::size_t>(lu));
}

// The start time of process `pid` (field 22 of /proc/PID/stat, counted after the command's
// closing bracket, which may itself hold blanks and brackets); nothing when there is no such
// process.
std::optional<std::uint64_t> debut_du_processus(const std::string& pid) {
    const std::optional<std::string> stat = lire_petit_fichier(("/proc/" + pid + "/stat").c_str());
    if (!stat) return std::nullopt;
    std::size_t position = stat->rfind(')');
    if (position == std::string::npos) return std::nullopt;
    constexpr int champs_apres_la_commande = 20;  // fields 3 to 22
    for (int champ = 0; champ < champs_apres_la_commande; ++champ) {
        position = stat->find(' ', position + 1);
        if (position == std::string::npos) return std::nullopt;
    }
    std::uint64_t debut = 0;
    const char* premier = stat->data() + position + 1;
    if (std::from_chars(premier, stat->data() + stat->size(), debut).ec != std::errc())
        return std::nullopt;
    return debut;
}

std::optional<std::string> demarrage_courant() {
    const std::optional<std::string> id = lire_petit_fichier("/proc/sys/kernel/random/boot_id");
    if (!id || id->size() < 8) return std::nullopt;
    return id->substr(0, 8);
}

std::optional<std::uint64_t> espace_pid_courant() {
    struct stat infos {};
    if (::stat("/proc/self/ns/pid", &infos) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(infos.st_ino);
}

// This process, as a name records it; nothing when /proc cannot tell.
std::optional<auteur> moi() {
    std::optional<std::string> demarrage = demarrage_courant();
    std::optional<std::uint64_t> espace = espace_pid_courant();
    std::optional<std::uint64_t> debut = debut_du_processus(std::to_string(::getpid()));
    if (!demarrage || !espace || !debut) return std::nullopt;
    return auteur{*demarrage, *espace, static_cast<std::uint64_t>(::getpid()), *debut};
}

// The next "-"-separated number of a name, moving `reste` past it.
std::optional<std::uint64_t> nombre_suivant(std::string_view& reste) {
    std::uint64_t valeur = 0;
    auto [fin, erreur] = std::from_chars(reste.data(), reste.data() + reste.size(), valeur);
    if (erreur != std::errc() || fin == reste.data() + reste.size() || *fin != '-')
        return std::nullopt;
    reste.remove_prefix(static_cast<std::size_t>(fin - reste.data()) + 1);
    return valeur;
}

// The maker a hidden name records; nothing for any other name.
std::optional<auteur> auteur_du_nom(std::string_view nom) {
    if (!nom.starts_with(prefixe)) return std::nullopt;
    nom.remove_prefix(prefixe.size());
    if (nom.size() < 9 || nom[8] != '-') return std::nullopt;
    auteur lu;
    lu.demarrage = std::string(nom.substr(0, 8));
    nom.remove_prefix(9);
    std::optional<std::uint64_t> espace = nombre_suivant(nom);
    std::optional<std::uint64_t> pid = nombre_suivant(nom);
    std::optional<std::uint64_t> debut = nombre_suivant(nom);
    if (!espace || !pid || !debut || nom.size() != lettres_signees) return std::nullopt;
    lu.espace_pid = *espace;
    lu.pid = *pid;
    lu.debut = *debut;
    return lu;
}

// Whether the maker is provably gone: made on this machine since this boot, in this PID
// namespace, and its PID is free or taken by a process started at another time.
bool auteur_disparu(const auteur& auteur_du_fichier, const auteur& courant) {
    if (auteur_du_fichier.demarrage != courant.demarrage ||
        auteur_du_fichier.espace_pid != courant.espace_pid)
        return false;
    std::optional<std::uint64_t> debut = debut_du_processus(std::to_string(auteur_du_fichier.pid));
    return !debut || *debut != auteur_du_fichier.debut;
}

}  // namespace

std::string nom_provisoire_signe() {
    const std::optional<auteur> courant = moi();
    if (!courant) return std::string(prefixe) + lettres_au_hasard(lettres_seules);
    return std::string(prefixe) + courant->demarrage + '-' + std::to_string(courant->espace_pid) +
           '-' + std::to_string(courant->pid) + '-' + std::to_string(courant->debut) + '-' +
           lettres_au_hasard(lettres_signees);
}

void effacer_fichiers_abandonnes(int dossier) {
    const std::optional<auteur> courant = moi();
    if (!courant) return;
    descripteur liste_fd(::openat(dossier, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!liste_fd) return;
    std::unique_ptr<DIR, fermer_liste> liste(::fdopendir(liste_fd.fd()));
    if (!liste) return;
    liste_fd.liberer();  // the listing closes it
    while (const dirent* entree = ::readdir(liste.get())) {
        const std::optional<auteur> auteur_du_fichier = auteur_du_nom(entree->d_name);
        if (!auteur_du_fichier || !auteur_disparu(*auteur_du_fichier, *courant)) continue;
        struct stat infos {};
        if (::fstatat(dossier, entree->d_name, &infos, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(infos.st_mode) && infos.st_uid == ::geteuid())
            ::unlinkat(dossier, entree->d_name, 0);
    }
}

}  // namespace trelvix
