#include "dossier_depart.h"

namespace trelvix {

std::string dossier_depart([[maybe_unused]] std::string_view fixe, const std::string& documents,
                           const std::string& repli, const test_dossier& est_dossier) {
#ifdef _WIN32
    if (std::string dossier(fixe); est_dossier(dossier)) return dossier;
#endif
    if (!documents.empty() && est_dossier(documents)) return documents;
    return repli;
}

}  // namespace trelvix
