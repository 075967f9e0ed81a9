/*
 * Relies on try_emplace leaving an existing entry untouched, so the first input keeps the name and
 * later ones are told who has it.
 */
#include "reservation_noms.h"

namespace trelvix::cli {

const std::string* reservation_noms::reserver(const std::string& nom, std::string_view entree) {
    auto [place, nouveau] = proprietaires_.try_emplace(nom, entree);
    return nouveau ? nullptr : &place->second;
}

}  // namespace trelvix::cli
