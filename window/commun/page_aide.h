#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trelvix {

// The help page's file name, the same in every folder.
inline constexpr char nom_page_aide[] = "Aide_Trelvix.htm";

// Tells whether a folder (UTF-8) holds the help page.
using test_page = std::function<bool(const std::string& dossier)>;

// The first of `dossiers` that holds the help page, in their order (the current folder, then
// the program's, then wherever the system installs data); an empty entry stands for a folder
// nobody knows and is passed over. Nothing when none holds it.
std::optional<std::string> dossier_aide(const std::vector<std::string>& dossiers,
                                        const test_page& contient_page);

}  // namespace trelvix
