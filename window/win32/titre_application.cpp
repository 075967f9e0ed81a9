#include "window/win32/titre_application.h"

#include <windows.h>

#include <vector>

#include "window/commun/regle_titre.h"

namespace trelvix {

std::wstring titre_application() {
    std::vector<wchar_t> chemin(32768, L'\0');
    const DWORD longueur =
        GetModuleFileNameW(nullptr, chemin.data(), static_cast<DWORD>(chemin.size()));
    return titre_depuis_chemin<wchar_t>({chemin.data(), longueur}, L'\\', [](std::wstring reste) {
        CharLowerBuffW(reste.data(), static_cast<DWORD>(reste.size()));
        return reste;
    });
}

}  // namespace trelvix
