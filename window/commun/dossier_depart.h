#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace trelvix {

// The folders the two file dialogs start in where IGN Rando's users keep their files, on
// Windows.
inline constexpr std::string_view dossier_fixe_PCX5 = "C:\\Mes documents";
inline constexpr std::string_view dossier_fixe_IGN = "C:\\Program Files\\IGN Rando";

// Tells whether a path (UTF-8) names an existing folder.
using test_dossier = std::function<bool(const std::string&)>;

// The folder a dialog starts in: its fixed folder `fixe` when there is one and it exists (the
// Windows window gives it; elsewhere those folders cannot exist, and none is given); otherwise
// the user's documents folder when it exists, else `repli` (the home folder). Set again at
// every opening, so a folder made meanwhile counts.
std::string dossier_depart(std::string_view fixe, const std::string& documents,
                           const std::string& repli, const test_dossier& est_dossier);

}  // namespace trelvix
