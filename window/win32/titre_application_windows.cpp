#include "titre_application_windows.h"

#include <windows.h>

#include <vector>

namespace trelvix {

std::wstring titre_application() {
    std::vector<wchar_t> chemin(32768, L'\0');
    const DWORD longueur =
        GetModuleFileNameW(nullptr, chemin.data(), static_cast<DWORD>(chemin.size()));
    std::wstring nom(chemin.data(), longueur);
    nom = nom.substr(nom.find_last_of(L'\\') + 1);
    nom = nom.substr(0, nom.find(L'.'));
    if (nom.size() > 1) CharLowerBuffW(nom.data() + 1, static_cast<DWORD>(nom.size() - 1));
    return nom;
}

}  // namespace trelvix
