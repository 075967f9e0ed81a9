#include "cli/dossier_existant.h"

#include <sys/stat.h>

namespace trelvix::cli {

bool dossier_existant(const std::string& chemin) {
    struct stat etat {};
    return ::stat(chemin.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode);
}

}  // namespace trelvix::cli
