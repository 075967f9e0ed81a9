#include <random>
#include <stdexcept>

#include "tests/commun/dossier_temporaire.h"

namespace trelvix::essais {

// A random name in the user's temporary folder, made only if no one has it yet.
dossier_temporaire::dossier_temporaire() {
    std::random_device hasard;
    for (int essai = 0; essai < 100; ++essai) {
        chemin_ = std::filesystem::temp_directory_path() /
                  ("trelvix-" + std::to_string(hasard()) + std::to_string(hasard()));
        if (std::filesystem::create_directory(chemin_)) return;
    }
    throw std::runtime_error("dossier temporaire");
}

}  // namespace trelvix::essais
