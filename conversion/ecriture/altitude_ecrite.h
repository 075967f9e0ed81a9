#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace trelvix {

// An altitude in tenths of a metre written at `curseur` as metres with one decimal and a
// point, "1235.0", "-12.5", as the itinéraire and the GPX both write it; returns the end of
// what it wrote (12 bytes at most).
inline char* ecrire_altitude(char* curseur, std::int32_t dixiemes_lus) {
    std::int64_t dixiemes = dixiemes_lus;
    if (dixiemes < 0) {
        *curseur++ = '-';
        dixiemes = -dixiemes;
    }
    char chiffres[16];
    char* c = chiffres + sizeof chiffres;
    *--c = static_cast<char>('0' + dixiemes % 10);
    *--c = '.';
    std::int64_t metres = dixiemes / 10;
    do {
        *--c = static_cast<char>('0' + metres % 10);
        metres /= 10;
    } while (metres != 0);
    const std::size_t longueur = static_cast<std::size_t>(chiffres + sizeof chiffres - c);
    std::memcpy(curseur, c, longueur);
    return curseur + longueur;
}

}  // namespace trelvix
