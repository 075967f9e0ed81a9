#include <windows.h>

#include "cli/dossier_existant.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/windows/chemin_large.h"

namespace trelvix::cli {

bool dossier_existant(const std::string& chemin) {
    try {
        DWORD attributs = ::GetFileAttributesW(chemin_windows(chemin).c_str());
        return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY);
    } catch (const erreur_es&) {
        return false;
    }
}

}  // namespace trelvix::cli
