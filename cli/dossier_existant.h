#pragma once

#include <string>

namespace trelvix::cli {

// True when `chemin` names a folder (a symbolic link to one counts), false when nothing is
// there or it is not a folder.
bool dossier_existant(const std::string& chemin);

}  // namespace trelvix::cli
