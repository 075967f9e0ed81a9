#include "conversion/fichiers/posix/numeros_errno.h"

#include <sys/stat.h>
#include <cerrno>
#include <string>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"

namespace trelvix {

namespace {

// True when the folder that would hold `chemin` exists and is a folder.
bool dossier_parent_existe(std::string_view chemin) {
    auto fin = chemin.find_last_of('/');
    if (fin == std::string_view::npos) return true;  // relative name: the current folder
    std::string parent(chemin.substr(0, fin == 0 ? 1 : fin));
    struct stat infos {};
    return ::stat(parent.c_str(), &infos) == 0 && S_ISDIR(infos.st_mode);
}

}  // namespace

// errno            | number | meaning shown
// -----------------+--------+------------------------------------------
// ENOENT           |      2 | file not found (its folder exists)
// ENOENT, ENOTDIR  |      3 | a folder on the way is missing or not a folder
// EMFILE, ENFILE   |      4 | too many open files
// EACCES, EPERM,   |      5 | access denied; a folder opened as a file
//   EROFS, EISDIR  |        |   also gives 5 (see operations.cpp)
// EBADF            |      6 | invalid handle (a standard stream closed)
// EBUSY, ETXTBSY   |     32 | file in use (also: output names the input)
// ENOSPC, EDQUOT   |    112 | disk full
// ENAMETOOLONG     |    206 | name too long
// EFBIG            |    223 | file too large
// EIO              |   1117 | device error
// anything else    |     31 | general failure
// (8, out of memory, comes from the point table, not from errno.)
int numero_pour_errno(int valeur_errno, std::string_view chemin) {
    switch (valeur_errno) {
        case ENOENT:
            if (chemin.empty() || !dossier_parent_existe(chemin)) return erreur_chemin_introuvable;
            return erreur_fichier_introuvable;
        case ENOTDIR:
            return erreur_chemin_introuvable;
        case EMFILE:
        case ENFILE:
            return erreur_trop_de_fichiers;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return erreur_acces_refuse;
        case EBADF:
            return erreur_poignee_invalide;
        case EBUSY:
        case ETXTBSY:
            return erreur_fichier_partage;
        case ENOSPC:
        case EDQUOT:
            return erreur_disque_plein;
        case ENAMETOOLONG:
            return erreur_nom_trop_long;
        case EFBIG:
            return erreur_fichier_trop_gros;
        case EIO:
            return erreur_materielle;
        default:
            return erreur_autre;
    }
}

void echec_systeme(int valeur_errno, std::string_view chemin) {
    throw erreur_es(numero_pour_errno(valeur_errno, chemin));
}

}  // namespace trelvix
