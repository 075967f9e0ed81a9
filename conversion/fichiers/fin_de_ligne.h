#pragma once

#include <cstddef>

#include "octets/octets.h"

namespace trelvix {

// A line lying whole in the bytes from `debut` to `fin`, ended by LF or by CR LF with no
// other CR in it: the most common line, whose text is its bytes as they stand.
struct ligne_simple {
    std::size_t taille = 0;    // its text's bytes
    std::size_t suivante = 0;  // where the next line starts, past the line end
};

// The line at `debut` when it is a simple one; false when it is not, or not whole there.
inline bool trouver_ligne_simple(const char* debut, const char* fin, ligne_simple& ligne) {
    const char* q = premier_cr_ou_lf(debut, fin);
    if (!q) return false;
    bool lf = *q == '\n';
    if (!lf && !(fin - q >= 2 && q[1] == '\n')) return false;
    ligne.taille = static_cast<std::size_t>(q - debut);
    ligne.suivante = ligne.taille + (lf ? 1 : 2);
    return true;
}

}  // namespace trelvix
