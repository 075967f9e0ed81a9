#include "programmes/ecriture_poignee_windows.h"

namespace trelvix {

namespace {

// Hands `texte` to `ecrire` (WriteFile or WriteConsoleW) until all of it is written.
template <typename Caractere, typename Ecriture>
bool ecrire_en_entier(HANDLE poignee, std::basic_string_view<Caractere> texte, Ecriture ecrire) {
    while (!texte.empty()) {
        DWORD ecrits = 0;
        if (!ecrire(poignee, texte.data(), static_cast<DWORD>(texte.size()), &ecrits, nullptr) ||
            ecrits == 0)
            return false;
        texte.remove_prefix(ecrits);
    }
    return true;
}

}  // namespace

bool ecrire_octets(HANDLE poignee, std::string_view octets) {
    return ecrire_en_entier(poignee, octets, ::WriteFile);
}

bool ecrire_large(HANDLE poignee, std::wstring_view texte) {
    return ecrire_en_entier(poignee, texte, ::WriteConsoleW);
}

}  // namespace trelvix
