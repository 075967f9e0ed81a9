#pragma once

#include <sys/stat.h>
#include <optional>
#include <string>

#include "conversion/fichiers/posix/descripteur.h"

namespace trelvix {

// Where the output goes: from its path to the folder, opened, and the name the new itinéraire
// takes in it; and where a file opened through links lies.

// A folder, opened, and the name of the itinéraire in it.
struct emplacement_sortie {
    descripteur dossier;
    bool dossier_lisible = true;  // false: opened for paths only, not to be synced
    std::string nom;
};

// Opens the folder `dossier` to put the itinéraire `nom` in: for reading when it may be read (to
// sync it), for paths only otherwise; nothing when it cannot be opened (errno says why).
std::optional<emplacement_sortie> essayer_emplacement(const std::string& dossier, std::string nom);
// The same, throwing erreur_es about `chemin` when the folder cannot be opened.
emplacement_sortie ouvrir_emplacement(const std::string& dossier, std::string nom,
                                      const std::string& chemin);

// Where the regular file open as `fd` (with details `infos`), opened as `ou.nom` in the
// folder `ou.dossier`, lies now: that very name when it holds the file, else (the file was
// reached through links the kernel followed) the name the kernel opened it under, in its own
// folder, once that name is seen to hold the very file. Nothing when no name holds it any
// more (it was renamed over or removed since it was opened).
std::optional<emplacement_sortie> lieu_fichier_ouvert(emplacement_sortie& ou,
                                                      const struct stat& infos, int fd);

// The folder part of `chemin` ("." for a bare name, "/" at the root) and its last part.
std::string dossier_de(const std::string& chemin);
std::string nom_dans_dossier(const std::string& chemin);

}  // namespace trelvix
