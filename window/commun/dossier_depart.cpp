#include "window/commun/dossier_depart.h"

namespace trelvix {

std::string dossier_depart(std::string_view fixe, const std::string& documents,
                           const std::string& repli, const test_dossier& est_dossier) {
    if (std::string dossier(fixe); !dossier.empty() && est_dossier(dossier)) return dossier;
    if (!documents.empty() && est_dossier(documents)) return documents;
    return repli;
}

}  // namespace trelvix
