#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace trelvix {

// A short text kept in fixed space inside a cell: at most N bytes, any bytes.
template <std::size_t N>
struct texte_court {
    char octets[N];
    std::uint8_t longueur = 0;

    void copier(std::string_view source) {
        longueur = static_cast<std::uint8_t>(source.size() < N ? source.size() : N);
        if (longueur) std::memcpy(octets, source.data(), longueur);
    }
    std::string_view vue() const { return {octets, longueur}; }
};

// One track point, as it passes from the reader to the writer.
struct Etape {
    texte_court<10> latitude;
    texte_court<11> longitude;
    char signe_latitude = 0;  // '-' for a latitude marked "S", 0 otherwise
    char signe = 0;           // '+' for "E", '-' for "W", 0 when no longitude marker
};

}  // namespace trelvix
