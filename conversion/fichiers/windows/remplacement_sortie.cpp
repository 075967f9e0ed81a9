#include "conversion/fichiers/windows/remplacement_sortie.h"

#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/dossier_et_nom.h"
#include "conversion/fichiers/lettres_au_hasard.h"
#include "conversion/fichiers/windows/chemin_large.h"

namespace trelvix {

namespace {

// The folder part of `chemin` with its final separator ("C:", "dossier\", "" for a bare
// name): both "\" and "/" separate folders.
std::wstring dossier_de(const std::wstring& chemin) {
    return chemin.substr(0, debut_du_nom(chemin, separateurs_windows));
}

std::wstring nom_au_hasard(const std::wstring& dossier) {
    return dossier + L".trelvix-" + en_large(lettres_au_hasard(12)) + L".tmp";
}

// The full path of `chemin`, so that the itinéraire and the new file are named from the same
// folder whatever happens to the current one (and Wine's ReplaceFileW takes no bare name).
std::wstring chemin_complet(const std::wstring& chemin) {
    std::optional<std::wstring> complet = chemin_complet_windows(chemin);
    if (!complet) echec_windows();
    return *complet;
}

}  // namespace

remplacement_windows::remplacement_windows(const std::wstring& chemin, bool existant)
    : chemin_(chemin_complet(chemin)), existant_(existant) {
    const std::wstring dossier = dossier_de(chemin_);
    for (int essai = 0; essai < 100; ++essai) {
        std::wstring nom = nom_au_hasard(dossier);
        HANDLE poignee =
            ::CreateFileW(nom.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ,
                          nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (poignee != INVALID_HANDLE_VALUE) {
            fichier_ = poignee_windows(poignee);
            provisoire_ = std::move(nom);
            // Until it is complete, the system deletes the new file when its handle goes,
            // however the process ends.
            marquer_pour_effacement(true);
            return;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) echec_windows();
    }
    echec_windows();
}

void remplacement_windows::marquer_pour_effacement(bool effacer) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = effacer ? TRUE : FALSE;
    if (!::SetFileInformationByHandle(fichier_.get(), FileDispositionInfo, &disposition,
                                      sizeof disposition))
        echec_windows();
}

remplacement_windows::~remplacement_windows() {
    abandonner();
}

void remplacement_windows::abandonner() {
    fichier_ = poignee_windows();  // a file still marked goes with its handle
    if (!provisoire_.empty()) ::DeleteFileW(provisoire_.c_str());
    provisoire_.clear();
}

void remplacement_windows::valider() {
    if (!::FlushFileBuffers(fichier_.get())) echec_windows();
    marquer_pour_effacement(false);
    // The new file is closed before it is moved: a file open without delete sharing cannot be.
    if (!::CloseHandle(fichier_.liberer())) echec_windows();
    BOOL place = existant_ ? ::ReplaceFileW(chemin_.c_str(), provisoire_.c_str(), nullptr,
                                            REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                           : ::MoveFileExW(provisoire_.c_str(), chemin_.c_str(),
                                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!place) {
        DWORD numero = ::GetLastError();
        abandonner();
        ::SetLastError(numero);
        echec_windows();
    }
    provisoire_.clear();
}

void remplacement_windows::fermer() {
    if (!provisoire_.empty()) {
        abandonner();
        return;
    }
    if (fichier_ && !::CloseHandle(fichier_.liberer())) echec_windows();
}

}  // namespace trelvix
