#pragma once

#include <string>
#include <string_view>

#include "conversion/fichiers/dossier_et_nom.h"

namespace trelvix {

// The application title, the same rule in both windows, made from the executable's path in
// the system's wide characters: the file name after the last `separateur`, cut before its
// first ".", every character after the first put in lower case by `minuscules` (the system's
// own rule, for every script). "/usr/bin/TRELVIX.bin" gives "Trelvix"; a name that is empty
// once cut gives an empty title.
template <typename Caractere, typename Minuscules>
std::basic_string<Caractere> titre_depuis_chemin(std::basic_string_view<Caractere> chemin,
                                                 Caractere separateur, Minuscules minuscules) {
    std::basic_string_view<Caractere> nom = chemin.substr(debut_du_nom(chemin, separateur));
    nom = nom.substr(0, nom.find(Caractere('.')));
    if (nom.empty()) return {};
    return std::basic_string<Caractere>(nom.substr(0, 1)) +
           minuscules(std::basic_string<Caractere>(nom.substr(1)));
}

}  // namespace trelvix
