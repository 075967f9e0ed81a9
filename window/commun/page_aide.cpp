#include "window/commun/page_aide.h"

namespace trelvix {

std::optional<std::string> dossier_aide(const std::vector<std::string>& dossiers,
                                        const test_page& contient_page) {
    for (const std::string& dossier : dossiers)
        if (!dossier.empty() && contient_page(dossier)) return dossier;
    return std::nullopt;
}

}  // namespace trelvix
