#include "window/win32/chercher_aide.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "conversion/fichiers/windows/chemin_large.h"
#include "window/commun/page_aide.h"

namespace trelvix {

namespace {

// The folder of the running program, UTF-8.
std::string dossier_programme() {
    std::vector<wchar_t> chemin(32768, L'\0');
    const DWORD longueur =
        GetModuleFileNameW(nullptr, chemin.data(), static_cast<DWORD>(chemin.size()));
    std::wstring nom(chemin.data(), longueur);
    return en_utf8(nom.substr(0, nom.find_last_of(L'\\')));
}

std::string dossier_courant() {
    const DWORD longueur = GetCurrentDirectoryW(0, nullptr);
    std::vector<wchar_t> chemin(longueur + 1, L'\0');
    GetCurrentDirectoryW(longueur + 1, chemin.data());
    return en_utf8(chemin.data());
}

bool contient_page(const std::string& dossier) {
    const DWORD attributs = GetFileAttributesW(en_large(dossier + "\\" + nom_page_aide).c_str());
    return attributs != INVALID_FILE_ATTRIBUTES && !(attributs & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::string chercher_aide() {
    const std::optional<std::string> dossier =
        dossier_aide({dossier_courant(), dossier_programme()}, contient_page);
    return dossier ? *dossier + "\\" + nom_page_aide : nom_page_aide;
}

}  // namespace trelvix
