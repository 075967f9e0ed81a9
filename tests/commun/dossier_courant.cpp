#include "tests/commun/dossier_courant.h"

#include <filesystem>

namespace trelvix::essais {

// The old folder is saved before the change. If the change throws, the destructor does not run and
// the old folder is still current.
dossier_courant::dossier_courant(const std::string& dossier)
    : ancien_(std::filesystem::current_path().string()) {
    std::filesystem::current_path(dossier);
}

dossier_courant::~dossier_courant() {
    std::error_code ignoree;  // a destructor does not throw
    std::filesystem::current_path(ancien_, ignoree);
}

}  // namespace trelvix::essais
