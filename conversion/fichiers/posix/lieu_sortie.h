#pragma once

#include <sys/stat.h>
#include <optional>
#include <string>

#include "conversion/fichiers/posix/remplacement_sortie.h"

namespace trelvix {

// Where the regular file open as `fd` (with details `infos`), opened as `ou.nom` in the
// folder `ou.dossier`, lies now: that very name when it holds the file, else (the file was
// reached through links the kernel followed) the name the kernel opened it under, in its own
// folder, once that name is seen to hold the very file. Nothing when no name holds it any
// more (it was renamed over or removed since it was opened).
std::optional<remplacement_sortie::emplacement> lieu_fichier_ouvert(
    remplacement_sortie::emplacement& ou, const struct stat& infos, int fd);

// The folder part of `chemin` ("." for a bare name, "/" at the root) and its last part.
std::string dossier_de(const std::string& chemin);
std::string nom_dans_dossier(const std::string& chemin);

}  // namespace trelvix
