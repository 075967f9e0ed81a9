#include <cstdlib>
#include <stdexcept>

#include "tests/commun/dossier_temporaire.h"

namespace trelvix::essais {

// mkdtemp: a name no one else has, the folder for this user alone.
dossier_temporaire::dossier_temporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "trelvix-XXXXXX").string();
    if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
    chemin_ = modele;
}

}  // namespace trelvix::essais
