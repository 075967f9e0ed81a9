#include <windows.h>

#include "cli/dossier_existant.h"
#include "conversion/fichiers/chemin_large.h"
#include "conversion/fichiers/erreur_es.h"

namespace trelvix::cli {

bool dossier_existant(const std::string& chemin) {
    try {
        DWORD attributs = ::GetFileAttributesW(chemin_windows(chemin).c_str());
        // INVALID_FILE_ATTRIBUTES has every bit set, so it would pass the directory test if it
        // were not excluded first.
        return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY);
    } catch (const erreur_es&) {
        return false;
    }
}

}  // namespace trelvix::cli
