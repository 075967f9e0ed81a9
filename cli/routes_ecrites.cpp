/*
 * Keeps, by file identity, the latest input that gave each route; the pointer returned leads into
 * the map, so recording the same file again changes the text behind it.
 */
#include "routes_ecrites.h"

namespace trelvix::cli {

const std::string* routes_ecrites::auteur(const std::optional<identite_fichier>& route) const {
    if (!route) return nullptr;
    auto trouve = auteurs_.find(*route);
    return trouve == auteurs_.end() ? nullptr : &trouve->second;
}

void routes_ecrites::retenir(const identite_fichier& route, std::string_view entree) {
    auteurs_.insert_or_assign(route, std::string(entree));
}

}  // namespace trelvix::cli
