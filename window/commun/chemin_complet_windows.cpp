#include <windows.h>

#include "arguments_fenetre.h"
#include "fichiers/chemin_large.h"

namespace trelvix {

std::string chemin_complet(std::string_view chemin) {
    if (chemin.empty()) return std::string(chemin);
    const std::wstring large = en_large(chemin);
    const DWORD taille = GetFullPathNameW(large.c_str(), 0, nullptr, nullptr);
    if (taille == 0) return std::string(chemin);
    std::wstring complet(taille, L'\0');
    const DWORD ecrits = GetFullPathNameW(large.c_str(), taille, complet.data(), nullptr);
    if (ecrits == 0 || ecrits >= taille) return std::string(chemin);
    complet.resize(ecrits);
    return en_utf8(complet);
}

}  // namespace trelvix
