#include <windows.h>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/fichiers/operations_flux_standard.h"
#include "conversion/fichiers/windows/chemin_large.h"
#include "conversion/fichiers/windows/operations.h"

namespace trelvix {

namespace {

// A handle of its own on a standard stream, so that closing it never closes the process's.
// A stream the program was started without is refused (6).
poignee_windows dupliquer(DWORD flux) {
    HANDLE standard = ::GetStdHandle(flux);
    if (standard == INVALID_HANDLE_VALUE || standard == nullptr)
        throw erreur_es(erreur_poignee_invalide);
    HANDLE copie = nullptr;
    HANDLE processus = ::GetCurrentProcess();
    if (!::DuplicateHandle(processus, standard, processus, &copie, 0, FALSE, DUPLICATE_SAME_ACCESS))
        echec_windows();
    return poignee_windows(copie);
}

}  // namespace

template <>
operations_fichiers::poignee avec_flux_standard<operations_windows_impl>::ouvrir_lecture(
    const std::string& chemin) {
    if (chemin != nom_flux_standard) return operations_windows_impl::ouvrir_lecture(chemin);
    if (fermes_.entree) throw erreur_es(erreur_poignee_invalide);
    return retenir_entree(dupliquer(STD_INPUT_HANDLE), true);
}

template <>
operations_fichiers::poignee avec_flux_standard<operations_windows_impl>::creer_ecriture(
    const std::string& chemin, poignee entree) {
    if (chemin != nom_flux_standard) return operations_windows_impl::creer_ecriture(chemin, entree);
    if (fermes_.sortie) throw erreur_es(erreur_poignee_invalide);
    poignee_windows sortie = dupliquer(STD_OUTPUT_HANDLE);
    HANDLE lue = handle_de(entree);
    if (lue != INVALID_HANDLE_VALUE && ::GetFileType(sortie.get()) == FILE_TYPE_DISK &&
        meme_fichier_windows(sortie.get(), lue))
        throw erreur_es(erreur_fichier_partage);
    return retenir_sortie(std::move(sortie));
}

std::unique_ptr<operations_fichiers> operations_flux_standard(flux_fermes fermes) {
    return std::make_unique<avec_flux_standard<operations_windows_impl>>(fermes);
}

}  // namespace trelvix
