#include "conversion/fichiers/fichier_temporaire.h"

#include <string>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/windows/chemin_large.h"
#include "conversion/fichiers/windows/poignee.h"

namespace trelvix {

namespace {

// The user's temporary folder, as GetTempPathW gives it (with a "\" at its end).
std::wstring dossier_temporaire_systeme() {
    std::wstring dossier(MAX_PATH + 1, L'\0');
    for (;;) {
        const DWORD longueur = ::GetTempPathW(static_cast<DWORD>(dossier.size()), dossier.data());
        if (longueur == 0) echec_windows();
        if (longueur < dossier.size()) {
            dossier.resize(longueur);
            return dossier;
        }
        dossier.resize(longueur + 1);
    }
}

// The last call's failure (GetLastError), naming the folder.
[[noreturn]] void echec_dans(const std::wstring& dossier) {
    try {
        echec_windows();
    } catch (const erreur_es& erreur) {
        throw erreur_es(erreur, lieu_dossier_temporaire(en_utf8(dossier)));
    }
}

// In the user's temporary folder, readable by no other program and deleted by the system
// when the handle is closed, however the process ends.
HANDLE ouvrir_temporaire(const std::wstring& dossier) {
    wchar_t nom[MAX_PATH + 1];
    if (::GetTempFileNameW(dossier.c_str(), L"trv", 0, nom) == 0) {
        // A folder that is missing or not a folder: said as a path not found, as on Linux.
        if (::GetLastError() == ERROR_DIRECTORY) ::SetLastError(ERROR_PATH_NOT_FOUND);
        echec_dans(dossier);
    }
    HANDLE fichier = ::CreateFileW(nom, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (fichier == INVALID_HANDLE_VALUE) {
        const DWORD erreur = ::GetLastError();
        ::DeleteFileW(nom);
        ::SetLastError(erreur);
        echec_dans(dossier);
    }
    return fichier;
}

}  // namespace

struct fichier_temporaire::systeme {
    std::wstring dossier;
    poignee_windows fichier;
};

fichier_temporaire::fichier_temporaire() {
    std::wstring dossier = dossier_temporaire_systeme();
    poignee_windows fichier(ouvrir_temporaire(dossier));
    systeme_ = std::make_unique<systeme>(systeme{std::move(dossier), std::move(fichier)});
}

fichier_temporaire::~fichier_temporaire() = default;

void fichier_temporaire::ecrire(const void* donnees, std::size_t taille) {
    const char* octets = static_cast<const char*>(donnees);
    while (taille > 0) {
        const DWORD morceau = taille > 1u << 30 ? 1u << 30 : static_cast<DWORD>(taille);
        DWORD ecrits = 0;
        if (!::WriteFile(systeme_->fichier.get(), octets, morceau, &ecrits, nullptr))
            echec_dans(systeme_->dossier);
        octets += ecrits;
        taille -= ecrits;
    }
}

void fichier_temporaire::revenir_au_debut() {
    LARGE_INTEGER zero{};
    if (!::SetFilePointerEx(systeme_->fichier.get(), zero, nullptr, FILE_BEGIN))
        echec_dans(systeme_->dossier);
}

std::size_t fichier_temporaire::lire(void* tampon, std::size_t taille) {
    const DWORD morceau = taille > 1u << 30 ? 1u << 30 : static_cast<DWORD>(taille);
    DWORD lus = 0;
    if (!::ReadFile(systeme_->fichier.get(), tampon, morceau, &lus, nullptr))
        echec_dans(systeme_->dossier);
    return lus;
}

}  // namespace trelvix
