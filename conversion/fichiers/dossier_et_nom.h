#pragma once

#include <cstddef>

namespace trelvix {

// Where the last part of `chemin` (its name in its folder) starts: just past the last of
// `separateurs`, or 0 for a bare name. `chemin` is any standard text, narrow or wide.
template <class texte, class separateurs_de_texte>
std::size_t debut_du_nom(const texte& chemin, const separateurs_de_texte& separateurs) {
    const std::size_t barre = chemin.find_last_of(separateurs);
    return barre == texte::npos ? 0 : barre + 1;
}

}  // namespace trelvix
