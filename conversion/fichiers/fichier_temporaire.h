#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace trelvix {

// A file of the system's temporary folder that no one else can reach and that goes with the
// object (unnamed, or deleted on close): room on the disk for what a run must keep aside
// without holding it in memory. Written from its start, then read again from its start.
// Failures throw erreur_es naming the folder as the place in cause (erreur_es::fichier()):
// a message then blames neither the track nor the itinéraire.
class fichier_temporaire {
  public:
    fichier_temporaire();
    ~fichier_temporaire();
    fichier_temporaire(const fichier_temporaire&) = delete;
    fichier_temporaire& operator=(const fichier_temporaire&) = delete;

    void ecrire(const void* donnees, std::size_t taille);
    // Back to the start, for reading what was written.
    void revenir_au_debut();
    // Reads up to `taille` bytes; 0 at the end.
    std::size_t lire(void* tampon, std::size_t taille);

  private:
    struct systeme;
    std::unique_ptr<systeme> systeme_;
};

// What a failure of the temporary file is about, as messages name it: "dossier temporaire
// /tmp" (the folder's path, UTF-8, as the system gives it, without a separator at its end).
inline std::string lieu_dossier_temporaire(std::string_view dossier) {
    while (dossier.size() > 1 && (dossier.back() == '/' || dossier.back() == '\\'))
        dossier.remove_suffix(1);
    return "dossier temporaire " + std::string(dossier);
}

}  // namespace trelvix
