#include "cli/itineraires_ecrits.h"

namespace trelvix::cli {

const std::string* itineraires_ecrits::auteur(
    const std::optional<identite_fichier>& itineraire) const {
    // Without an identity there is nothing to compare, so the file counts as not yet written.
    if (!itineraire) return nullptr;
    auto trouve = auteurs_.find(*itineraire);
    return trouve == auteurs_.end() ? nullptr : &trouve->second;
}

// Recording the same file again replaces its input, so the latest one is reported.
void itineraires_ecrits::retenir(const identite_fichier& itineraire, std::string_view entree) {
    auteurs_.insert_or_assign(itineraire, std::string(entree));
}

}  // namespace trelvix::cli
