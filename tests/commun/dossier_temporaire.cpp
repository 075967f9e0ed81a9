#include "dossier_temporaire.h"

#include <sys/stat.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace trelvix::essais {

dossier_temporaire::dossier_temporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "trelvix-XXXXXX").string();
    if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
    chemin_ = modele;
}

dossier_temporaire::~dossier_temporaire() {
    std::error_code ignore;
    // Give back write permission first, so read-only files and folders go too.
    for (auto& entree : std::filesystem::recursive_directory_iterator(chemin_, ignore))
        std::filesystem::permissions(entree.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignore);
    std::filesystem::remove_all(chemin_, ignore);
}

std::string dossier_temporaire::operator/(std::string_view nom) const {
    return (chemin_ / nom).string();
}

std::set<std::string> dossier_temporaire::noms() const {
    std::set<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(chemin_))
        noms.insert(entree.path().filename().string());
    return noms;
}

void ecrire_fichier(const std::string& chemin, std::string_view contenu) {
    std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
    sortie.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    if (!sortie) throw std::runtime_error("écriture de " + chemin);
}

std::string lire_fichier(const std::string& chemin) {
    std::ifstream entree(chemin, std::ios::binary);
    if (!entree) throw std::runtime_error("lecture de " + chemin);
    std::ostringstream contenu;
    contenu << entree.rdbuf();
    return contenu.str();
}

std::size_t nombre_d_entrees(const std::filesystem::path& chemin) {
    std::size_t nombre = 0;
    for ([[maybe_unused]] const auto& entree : std::filesystem::directory_iterator(chemin))
        ++nombre;
    return nombre;
}

bool existe(const std::string& chemin) {
    struct stat infos {};
    return ::lstat(chemin.c_str(), &infos) == 0;
}

}  // namespace trelvix::essais
