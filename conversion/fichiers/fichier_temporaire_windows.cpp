/*
 * Keeps the temporary file as one open handle, whose single file pointer serves both writing and
 * reading, so revenir_au_debut() has to come between them. Sizes are cut into pieces that a DWORD
 * can hold.
 */
#include "fichiers/fichier_temporaire.h"

#include <string>

#include "fichiers/chemin_large.h"
#include "fichiers/erreur_es.h"
#include "fichiers/poignee_windows.h"

namespace trelvix {

namespace {

// In the user's temporary folder, readable by no other program and deleted by the system
// when the handle is closed, however the process ends.
HANDLE ouvrir_temporaire() {
    wchar_t dossier[MAX_PATH + 1];
    const DWORD longueur = ::GetTempPathW(MAX_PATH + 1, dossier);
    // When the buffer is too small the call returns the length it needs, not 0, hence the second
    // test.
    if (longueur == 0 || longueur > MAX_PATH) echec_windows();
    wchar_t nom[MAX_PATH + 1];
    // The 0 makes the system pick a free name and create an empty file under it, which
    // CREATE_ALWAYS then reopens.
    if (::GetTempFileNameW(dossier, L"trv", 0, nom) == 0) echec_windows();
    HANDLE fichier = ::CreateFileW(nom, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (fichier == INVALID_HANDLE_VALUE) {
        // DeleteFileW can change the last error, so the one from CreateFileW is kept and put back.
        const DWORD erreur = ::GetLastError();
        ::DeleteFileW(nom);
        ::SetLastError(erreur);
        echec_windows();
    }
    return fichier;
}

}  // namespace

struct fichier_temporaire::systeme {
    poignee_windows fichier;
};

fichier_temporaire::fichier_temporaire()
    : systeme_(std::make_unique<systeme>(systeme{poignee_windows(ouvrir_temporaire())})) {}

fichier_temporaire::~fichier_temporaire() = default;

void fichier_temporaire::ecrire(const void* donnees, std::size_t taille) {
    const char* octets = static_cast<const char*>(donnees);
    while (taille > 0) {
        // At most 1 GiB at a time: 4 GiB cast straight to a DWORD would give 0.
        const DWORD morceau = taille > 1u << 30 ? 1u << 30 : static_cast<DWORD>(taille);
        DWORD ecrits = 0;
        if (!::WriteFile(systeme_->fichier.get(), octets, morceau, &ecrits, nullptr))
            echec_windows();
        octets += ecrits;
        taille -= ecrits;
    }
}

void fichier_temporaire::revenir_au_debut() {
    LARGE_INTEGER zero{};
    if (!::SetFilePointerEx(systeme_->fichier.get(), zero, nullptr, FILE_BEGIN)) echec_windows();
}

std::size_t fichier_temporaire::lire(void* tampon, std::size_t taille) {
    // A larger request gets at most 1 GiB per call, so a reader continues until 0 comes back.
    const DWORD morceau = taille > 1u << 30 ? 1u << 30 : static_cast<DWORD>(taille);
    DWORD lus = 0;
    if (!::ReadFile(systeme_->fichier.get(), tampon, morceau, &lus, nullptr)) echec_windows();
    return lus;
}

}  // namespace trelvix
