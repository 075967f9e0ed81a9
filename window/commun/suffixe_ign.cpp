#include "window/commun/suffixe_ign.h"

#include <algorithm>

namespace trelvix {

namespace {

// An ASCII letter in lower case; any other byte as it is.
char minuscule(char octet) {
    return octet >= 'A' && octet <= 'Z' ? static_cast<char>(octet - 'A' + 'a') : octet;
}

}  // namespace

std::string chemin_avec_suffixe(std::string_view nom, std::string_view suffixe) {
    const bool avec_suffixe =
        nom.size() >= suffixe.size() &&
        std::equal(suffixe.begin(), suffixe.end(), nom.end() - suffixe.size(),
                   [](char attendu, char octet) { return attendu == minuscule(octet); });
    std::string chemin(nom);
    if (!avec_suffixe) chemin += suffixe;
    return chemin;
}

}  // namespace trelvix
