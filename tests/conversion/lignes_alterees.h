#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trelvix::essais {

// Hands `essayer` every line of `lignes` with each of its first 40 bytes replaced in turn by
// each byte of `remplacants`, whole and then cut just after the byte replaced: near misses of
// every kind for a reading by shape.
template <class Essai>
void pour_chaque_ligne_alteree(const std::vector<std::string>& lignes, std::string_view remplacants,
                               Essai essayer) {
    for (const std::string& base : lignes)
        for (std::size_t p = 0; p < base.size() && p < 40; ++p)
            for (char octet : remplacants) {
                std::string ligne = base;
                ligne[p] = octet;
                essayer(ligne);
                essayer(ligne.substr(0, p + 1));
            }
}

}  // namespace trelvix::essais
