#include "bench/dossier_banc.h"

#include <stdlib.h>

#include <stdexcept>

namespace trelvix::banc {

dossier_banc::dossier_banc(const std::filesystem::path& parent) {
    std::string modele = (parent / "trelvix-banc-XXXXXX").string();
    if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp dans " + parent.string());
    chemin_ = modele;
}

dossier_banc::~dossier_banc() {
    std::error_code ignore;
    std::filesystem::remove_all(chemin_, ignore);
}

}  // namespace trelvix::banc
