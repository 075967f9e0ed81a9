#include <sys/stat.h>

#include "window/commun/trace_a_lire.h"

namespace trelvix {

bool trace_a_lire(const std::string& chemin) {
    struct stat etat {};
    if (stat(chemin.c_str(), &etat) != 0) return true;  // the reading says why
    return S_ISREG(etat.st_mode) || S_ISDIR(etat.st_mode);
}

}  // namespace trelvix
