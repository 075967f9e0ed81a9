#pragma once

#include <string>

namespace trelvix {

// The path a write to `chemin` ends at: symbolic links in its last component are followed,
// a link's relative target taken from the link's folder, up to a dangling link's target.
// Throws erreur_es when a link cannot be read, and for a loop (ELOOP).
std::string cible_finale(const std::string& chemin);

// The folder part of `chemin` ("." for a bare name, "/" at the root) and its last part.
std::string dossier_de(const std::string& chemin);
std::string nom_dans_dossier(const std::string& chemin);

}  // namespace trelvix
