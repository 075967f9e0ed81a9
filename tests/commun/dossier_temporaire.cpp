// The test folders and whole-file helpers, names in UTF-8 as the program has them; each
// system makes its folders its own way (dossier_temporaire_posix.cpp,
// tests/windows/dossier_temporaire_windows.cpp).
#include "tests/commun/dossier_temporaire.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace trelvix::essais {

// The char8_t string tells the path that its bytes are UTF-8. A plain char string would be read in
// the system's own narrow encoding, which on Windows need not be UTF-8.
std::filesystem::path chemin_de(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string en_texte(const std::filesystem::path& chemin) {
    const std::u8string utf8 = chemin.u8string();
    return std::string(utf8.begin(), utf8.end());
}

dossier_temporaire::~dossier_temporaire() {
    // Every call here takes the error code, so that a failed clean-up cannot throw out of the
    // destructor.
    std::error_code ignore;
    // Give back write permission first, so read-only files and folders go too.
    for (auto& entree : std::filesystem::recursive_directory_iterator(chemin_, ignore))
        std::filesystem::permissions(entree.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignore);
    std::filesystem::remove_all(chemin_, ignore);
}

// `nom` must be relative: joining an absolute path would replace the folder instead of extending
// it.
std::string dossier_temporaire::operator/(std::string_view nom) const {
    return en_texte(chemin_ / chemin_de(nom));
}

// A set, so comparisons do not depend on the order in which the system lists the entries.
std::set<std::string> dossier_temporaire::noms() const {
    std::set<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(chemin_))
        noms.insert(en_texte(entree.path().filename()));
    return noms;
}

void ecrire_fichier(const std::string& chemin, std::string_view contenu) {
    // Binary mode keeps "\r\n" and "\n" exactly as given on every system.
    std::ofstream sortie(chemin_de(chemin), std::ios::binary | std::ios::trunc);
    sortie.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    // Closing before the check makes a failed final flush count as a write error too.
    sortie.close();
    if (!sortie) throw std::runtime_error("écriture de " + chemin);
}

std::string lire_fichier(const std::string& chemin) {
    std::ifstream entree(chemin_de(chemin), std::ios::binary);
    if (!entree) throw std::runtime_error("lecture de " + chemin);
    std::ostringstream contenu;
    // For an empty file this insertion sets the fail bit of `contenu`, which is harmless: str()
    // still returns "".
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
    std::error_code ignore;
    // The link itself is examined, not its target, so a dangling symbolic link exists. A status
    // that cannot be read counts as absent.
    return std::filesystem::exists(std::filesystem::symlink_status(chemin_de(chemin), ignore));
}

}  // namespace trelvix::essais
