#pragma once

#include <string>
#include <string_view>

namespace trelvix::essais {

// `texte` with every "@" replaced by `chemin`: expected messages written once for any folder.
inline std::string avec_chemin(std::string texte, std::string_view chemin) {
    for (std::size_t p = texte.find('@'); p != std::string::npos; p = texte.find('@', p)) {
        texte.replace(p, 1, chemin);
        p += chemin.size();
    }
    return texte;
}

}  // namespace trelvix::essais
