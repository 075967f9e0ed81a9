#include "conversion/fichiers/windows/chemin_large.h"

#include <windows.h>

#include <limits>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"

namespace trelvix {

namespace {

int longueur_int(std::size_t taille) {
    if (taille > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw erreur_es(erreur_nom_trop_long);
    return static_cast<int>(taille);
}

}  // namespace

std::wstring en_large(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int taille = longueur_int(utf8.size());
    int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), taille, nullptr, 0);
    if (n <= 0) echec_windows();
    std::wstring large(static_cast<std::size_t>(n), L'\0');
    if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), taille, large.data(),
                              n) != n)
        echec_windows();
    return large;
}

std::string en_utf8(std::wstring_view large) {
    if (large.empty()) return {};
    const int taille = longueur_int(large.size());
    int n = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, large.data(), taille, nullptr, 0,
                                  nullptr, nullptr);
    if (n <= 0) echec_windows();
    std::string utf8(static_cast<std::size_t>(n), '\0');
    if (::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, large.data(), taille, utf8.data(), n,
                              nullptr, nullptr) != n)
        echec_windows();
    return utf8;
}

namespace {

// A path as long as the old limit (MAX_PATH) or longer reaches the file services whole only
// in its extended form, "\\?\C:\..." or "\\?\UNC\server\...", which the system takes as it
// is: the path is first made full (GetFullPathNameW resolves ".", ".." and the current
// folder), as that form requires.
std::wstring chemin_long(const std::wstring& chemin) {
    if (chemin.size() < MAX_PATH || chemin.starts_with(L"\\\\?\\") ||
        chemin.starts_with(L"\\\\.\\"))
        return chemin;
    const std::optional<std::wstring> complet_ou_rien = chemin_complet_windows(chemin);
    if (!complet_ou_rien) return chemin;
    const std::wstring& complet = *complet_ou_rien;
    if (complet.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + complet.substr(2);
    return L"\\\\?\\" + complet;
}

}  // namespace

std::optional<std::wstring> chemin_complet_windows(const std::wstring& chemin) {
    const DWORD taille = ::GetFullPathNameW(chemin.c_str(), 0, nullptr, nullptr);
    if (taille == 0) return std::nullopt;
    std::wstring complet(taille, L'\0');
    const DWORD ecrits = ::GetFullPathNameW(chemin.c_str(), taille, complet.data(), nullptr);
    if (ecrits == 0 || ecrits >= taille) return std::nullopt;
    complet.resize(ecrits);
    return complet;
}

std::wstring chemin_windows(std::string_view utf8) {
    std::wstring chemin = en_large(utf8);
    for (wchar_t& caractere : chemin)
        if (caractere == L'/') caractere = L'\\';
    return chemin_long(chemin);
}

void echec_windows() {
    DWORD numero = ::GetLastError();
    // A failure that does not say why still fails: the general failure's number. A file
    // already there (ERROR_FILE_EXISTS, the new file's hundred names all taken) is one too:
    // its number is the program's own for an existing file that is not an itinéraire.
    if (numero == ERROR_SUCCESS || numero == ERROR_FILE_EXISTS) throw erreur_es(erreur_autre);
    throw erreur_es(static_cast<int>(numero));
}

}  // namespace trelvix
