#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace trelvix::essais {

// A fresh folder under /tmp, removed with everything in it when the object goes.
class dossier_temporaire {
  public:
    dossier_temporaire();
    ~dossier_temporaire();
    dossier_temporaire(const dossier_temporaire&) = delete;
    dossier_temporaire& operator=(const dossier_temporaire&) = delete;

    const std::filesystem::path& chemin() const { return chemin_; }
    // The full path of `nom` inside the folder, as a string.
    std::string operator/(std::string_view nom) const;
    // The names of the entries right inside the folder, hidden ones included.
    std::set<std::string> noms() const;

  private:
    std::filesystem::path chemin_;
};

// A path in UTF-8 as the system takes it, and back.
std::filesystem::path chemin_de(std::string_view utf8);
std::string en_texte(const std::filesystem::path& chemin);

// Whole-file helpers for tests.
void ecrire_fichier(const std::string& chemin, std::string_view contenu);
std::string lire_fichier(const std::string& chemin);
bool existe(const std::string& chemin);
// How many entries the folder `chemin` holds, hidden ones included.
std::size_t nombre_d_entrees(const std::filesystem::path& chemin);

}  // namespace trelvix::essais
