#pragma once

#include <climits>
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

// One track point, as it passes from the reader to the writer: its position as texts, and
// what else the track tells of it. Unknown values are absent, never zero. 40 bytes: the lots
// hold 64 of them, the point table may hold millions.
struct Etape {
    static constexpr std::int32_t sans_altitude = INT32_MIN;
    static constexpr std::uint32_t sans_temps = UINT32_MAX;

    texte_court<10> latitude;
    texte_court<11> longitude;
    char signe_latitude = 0;  // '-' for a latitude marked "S", 0 otherwise
    char signe = 0;           // '+' for "E", '-' for "W", 0 when no longitude marker
    std::uint16_t trace = 1;  // the track it belongs to, from 1
    std::int32_t altitude_dm = sans_altitude;  // metres above the sea, in tenths
    std::uint32_t temps = sans_temps;          // seconds since 1970-01-01 00:00:00 UTC
    std::uint16_t segment = 1;                 // the segment within its track, from 1
    std::uint16_t route = 0;                   // the route of a route's step, from 1; 0 otherwise

    bool a_altitude() const { return altitude_dm != sans_altitude; }
    bool a_temps() const { return temps != sans_temps; }
};
static_assert(sizeof(Etape) == 40, "a step stays small: millions of them may be kept");

}  // namespace trelvix
