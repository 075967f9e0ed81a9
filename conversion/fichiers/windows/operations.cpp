#include "conversion/fichiers/windows/operations.h"

#include <algorithm>
#include <limits>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/fichiers/dossier_et_nom.h"
#include "conversion/fichiers/windows/chemin_large.h"

namespace trelvix {

namespace {

BY_HANDLE_FILE_INFORMATION infos_de(HANDLE poignee) {
    BY_HANDLE_FILE_INFORMATION infos{};
    if (!::GetFileInformationByHandle(poignee, &infos)) echec_windows();
    return infos;
}

std::uint64_t taille_de(const BY_HANDLE_FILE_INFORMATION& infos) {
    return (static_cast<std::uint64_t>(infos.nFileSizeHigh) << 32) | infos.nFileSizeLow;
}

identite_fichier identite_de(const BY_HANDLE_FILE_INFORMATION& infos) {
    return {infos.dwVolumeSerialNumber,
            (static_cast<std::uint64_t>(infos.nFileIndexHigh) << 32) | infos.nFileIndexLow};
}

bool sur_disque(HANDLE poignee) {
    return ::GetFileType(poignee) == FILE_TYPE_DISK;
}

// One ReadFile or WriteFile moves at most this many bytes.
DWORD morceau(std::size_t taille) {
    return static_cast<DWORD>(std::min<std::size_t>(taille, 1u << 30));
}

OVERLAPPED a_la_position(std::uint64_t position) {
    OVERLAPPED ou{};
    ou.Offset = static_cast<DWORD>(position);
    ou.OffsetHigh = static_cast<DWORD>(position >> 32);
    return ou;
}

// Writes all `taille` bytes, at `position` when one is given.
void ecrire_tout(HANDLE poignee, const char* donnees, std::size_t taille, std::uint64_t* position) {
    while (taille > 0) {
        DWORD ecrits = 0;
        OVERLAPPED ou = position ? a_la_position(*position) : OVERLAPPED{};
        if (!::WriteFile(poignee, donnees, morceau(taille), &ecrits, position ? &ou : nullptr))
            echec_windows();
        if (ecrits == 0) throw erreur_es(erreur_disque_plein);
        donnees += ecrits;
        taille -= ecrits;
        if (position) *position += ecrits;
    }
}

// Reads at most `taille` bytes at `position`; 0 only past the end.
std::size_t lire_a_la_position(HANDLE poignee, char* tampon, std::size_t taille,
                               std::uint64_t position) {
    DWORD lus = 0;
    OVERLAPPED ou = a_la_position(position);
    if (!::ReadFile(poignee, tampon, morceau(taille), &lus, &ou)) {
        if (::GetLastError() == ERROR_HANDLE_EOF) return 0;
        echec_windows();
    }
    return lus;
}

// Attributes that keep a file from being replaced: read-only, hidden, system.
constexpr DWORD attributs_proteges =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

}  // namespace

bool meme_fichier_windows(HANDLE a, HANDLE b) {
    BY_HANDLE_FILE_INFORMATION infos_a{}, infos_b{};
    return ::GetFileInformationByHandle(a, &infos_a) && ::GetFileInformationByHandle(b, &infos_b) &&
           identite_de(infos_a) == identite_de(infos_b);
}

operations_fichiers::poignee operations_windows_impl::ajouter(fichier_ouvert fichier) {
    poignee numero = prochaine_++;
    fichiers_.emplace(numero, std::move(fichier));
    return numero;
}

operations_windows_impl::fichier_ouvert& operations_windows_impl::trouver(poignee fichier) {
    auto ouvert = fichiers_.find(fichier);
    if (ouvert == fichiers_.end()) throw erreur_es(erreur_poignee_invalide);
    return ouvert->second;
}

HANDLE operations_windows_impl::handle_de(poignee fichier) const {
    auto ouvert = fichiers_.find(fichier);
    return ouvert == fichiers_.end() ? INVALID_HANDLE_VALUE : ouvert->second.handle.get();
}

operations_fichiers::poignee operations_windows_impl::retenir_entree(poignee_windows handle_ouvert,
                                                                     bool sans_infos_possible) {
    fichier_ouvert fichier;
    fichier.sur_disque = sur_disque(handle_ouvert.get());
    if (fichier.sur_disque && sans_infos_possible)
        fichier.sur_disque = ::GetFileInformationByHandle(handle_ouvert.get(), &fichier.infos);
    else if (fichier.sur_disque)
        fichier.infos = infos_de(handle_ouvert.get());
    fichier.handle = std::move(handle_ouvert);
    return ajouter(std::move(fichier));
}

operations_fichiers::poignee operations_windows_impl::retenir_sortie(
    poignee_windows handle_ouvert) {
    fichier_ouvert fichier;
    fichier.handle = std::move(handle_ouvert);
    return ajouter(std::move(fichier));
}

namespace {

// Why a track could not be opened, in the numbers a Linux user would get. Windows refuses to
// open a folder as a file (5): it is no file. A name with "*" or "?" in its last part is a
// pattern that matched nothing (the command line expands the others), which Windows calls an
// invalid name (123): the file is not found.
[[noreturn]] void echec_ouverture_lecture(const std::wstring& nom) {
    const DWORD erreur = ::GetLastError();
    const DWORD attributs = ::GetFileAttributesW(nom.c_str());
    if (erreur == ERROR_ACCESS_DENIED && attributs != INVALID_FILE_ATTRIBUTES &&
        (attributs & FILE_ATTRIBUTE_DIRECTORY))
        throw erreur_es(erreur_pas_un_fichier);
    const bool jokers =
        nom.find_first_of(L"*?", debut_du_nom(nom, separateurs_windows)) != std::wstring::npos;
    if (erreur == ERROR_INVALID_NAME && jokers) throw erreur_es(erreur_fichier_introuvable);
    ::SetLastError(erreur);
    echec_windows();
}

}  // namespace

operations_fichiers::poignee operations_windows_impl::ouvrir_lecture(const std::string& chemin) {
    const std::wstring nom = chemin_windows(chemin);
    poignee_windows entree(::CreateFileW(nom.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!entree) echec_ouverture_lecture(nom);
    return retenir_entree(std::move(entree));
}

operations_fichiers::poignee operations_windows_impl::remplacer(const std::wstring& chemin,
                                                                poignee_windows existant) {
    fichier_ouvert fichier;
    fichier.remplacement = std::make_unique<remplacement_windows>(chemin, bool(existant));
    fichier.sur_disque = true;
    fichier.existant = std::move(existant);
    return ajouter(std::move(fichier));
}

namespace {

// The existing file open for writing as `ecriture`, opened again for reading by the same name,
// to be examined (verifier_remplace): it must still be that very file (else another program
// put a file there meanwhile: 32). It shares writing with the run's own write handle, still
// open, and is let go before the new itinéraire takes the file's place.
poignee_windows ouvrir_existant(const std::wstring& nom, HANDLE ecriture) {
    poignee_windows lecture(::CreateFileW(nom.c_str(), GENERIC_READ,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!lecture) echec_windows();
    if (!meme_fichier_windows(lecture.get(), ecriture)) throw erreur_es(erreur_fichier_partage);
    return lecture;
}

}  // namespace

// The existing output is opened for writing only to learn whether it may be written and
// what it is: it is neither emptied nor changed. A file on the disk is then replaced whole;
// anything else (a console, a pipe, NUL) is written through this handle.
operations_fichiers::poignee operations_windows_impl::creer_ecriture(const std::string& chemin,
                                                                     poignee entree) {
    const std::wstring nom = chemin_windows(chemin);
    poignee_windows existant(::CreateFileW(nom.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!existant) {
        if (::GetLastError() != ERROR_FILE_NOT_FOUND) echec_windows();
        return remplacer(nom, poignee_windows());
    }
    HANDLE lue = handle_de(entree);
    if (lue != INVALID_HANDLE_VALUE && meme_fichier_windows(existant.get(), lue))
        throw erreur_es(erreur_fichier_partage);
    if (!sur_disque(existant.get())) return retenir_sortie(std::move(existant));
    const BY_HANDLE_FILE_INFORMATION infos = infos_de(existant.get());
    if (infos.dwFileAttributes & (attributs_proteges | FILE_ATTRIBUTE_DIRECTORY))
        throw erreur_es(erreur_acces_refuse);
    poignee_windows lecture = ouvrir_existant(nom, existant.get());
    existant = poignee_windows();
    return remplacer(nom, std::move(lecture));
}

std::size_t operations_windows_impl::lire(poignee fichier, char* tampon, std::size_t taille) {
    DWORD lus = 0;
    if (!::ReadFile(trouver(fichier).handle.get(), tampon, morceau(taille), &lus, nullptr)) {
        // The writer of a pipe has closed it: the end of the input.
        if (::GetLastError() == ERROR_BROKEN_PIPE) return 0;
        echec_windows();
    }
    return lus;
}

void operations_windows_impl::verifier_entree(poignee entree) {
    const fichier_ouvert& ouvert = trouver(entree);
    if (!ouvert.sur_disque || ouvert.remplacement) return;
    const BY_HANDLE_FILE_INFORMATION apres = infos_de(ouvert.handle.get());
    if (taille_de(apres) != taille_de(ouvert.infos) ||
        ::CompareFileTime(&apres.ftLastWriteTime, &ouvert.infos.ftLastWriteTime) != 0)
        throw erreur_es(erreur_fichier_partage);
}

void operations_windows_impl::ecrire(poignee fichier, const char* donnees, std::size_t taille) {
    fichier_ouvert& ouvert = trouver(fichier);
    if (ouvert.remplacement)
        ecrire_tout(ouvert.remplacement->poignee(), donnees, taille, &ouvert.position);
    else
        ecrire_tout(ouvert.handle.get(), donnees, taille, nullptr);
}

std::optional<std::uint64_t> operations_windows_impl::taille_entree(poignee entree) {
    const fichier_ouvert& ouvert = trouver(entree);
    if (!ouvert.sur_disque || ouvert.remplacement) return std::nullopt;
    return taille_de(ouvert.infos);
}

bool operations_windows_impl::repositionnable(poignee sortie) {
    auto ouvert = fichiers_.find(sortie);
    return ouvert != fichiers_.end() && ouvert->second.remplacement != nullptr;
}

std::size_t operations_windows_impl::lire_a(poignee sortie, char* tampon, std::size_t taille,
                                            std::uint64_t position) {
    fichier_ouvert& ouvert = trouver(sortie);
    if (!ouvert.remplacement) throw erreur_es(erreur_poignee_invalide);
    return lire_a_la_position(ouvert.remplacement->poignee(), tampon, taille, position);
}

void operations_windows_impl::ecrire_a(poignee sortie, const char* donnees, std::size_t taille,
                                       std::uint64_t position) {
    fichier_ouvert& ouvert = trouver(sortie);
    if (!ouvert.remplacement) throw erreur_es(erreur_poignee_invalide);
    ecrire_tout(ouvert.remplacement->poignee(), donnees, taille, &position);
}

void operations_windows_impl::tronquer(poignee sortie, std::uint64_t taille) {
    fichier_ouvert& ouvert = trouver(sortie);
    if (!ouvert.remplacement) throw erreur_es(erreur_poignee_invalide);
    FILE_END_OF_FILE_INFO fin{};
    fin.EndOfFile.QuadPart = static_cast<LONGLONG>(taille);
    if (!::SetFileInformationByHandle(ouvert.remplacement->poignee(), FileEndOfFileInfo, &fin,
                                      sizeof fin))
        echec_windows();
}

// The file replaced is read through the handle creer_ecriture() opened on it, then let go.
void operations_windows_impl::verifier_remplace(poignee sortie,
                                                const examen_remplace& remplacable) {
    fichier_ouvert& ouvert = trouver(sortie);
    if (!ouvert.existant) return;
    const poignee_windows existant = std::move(ouvert.existant);
    const HANDLE fichier = existant.get();
    if (!remplacable([fichier](char* tampon, std::size_t taille, std::uint64_t position) {
            return lire_a_la_position(fichier, tampon, taille, position);
        }))
        throw erreur_es(erreur_pas_un_itineraire);
}

// The file replaced is let go before the new one takes its place: ReplaceFileW moves it.
void operations_windows_impl::valider(poignee sortie) {
    fichier_ouvert& ouvert = trouver(sortie);
    ouvert.existant = poignee_windows();
    if (ouvert.remplacement)
        ouvert.remplacement->valider();
    else if (ouvert.sur_disque && !::FlushFileBuffers(ouvert.handle.get()))
        echec_windows();
}

void operations_windows_impl::fermer(poignee fichier) {
    auto ouvert = fichiers_.find(fichier);
    if (ouvert == fichiers_.end()) throw erreur_es(erreur_poignee_invalide);
    fichier_ouvert ferme = std::move(ouvert->second);
    fichiers_.erase(ouvert);
    if (ferme.remplacement) {
        ferme.remplacement->fermer();
        return;
    }
    if (!::CloseHandle(ferme.handle.liberer())) echec_windows();
}

std::optional<identite_fichier> operations_windows_impl::identifier(const std::string& chemin) {
    std::wstring nom;
    try {
        nom = chemin_windows(chemin);
    } catch (const erreur_es&) {
        return std::nullopt;
    }
    // No access asked: only what the file system says of the file.
    poignee_windows fichier(
        ::CreateFileW(nom.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION infos{};
    if (!fichier || !::GetFileInformationByHandle(fichier.get(), &infos)) return std::nullopt;
    return identite_de(infos);
}

operations_fichiers& operations_systeme() {
    static operations_windows_impl operations;
    return operations;
}

}  // namespace trelvix
