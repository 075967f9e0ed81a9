#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trelvix::cli {

// What becomes of a batch's track names before they are converted (Windows expands "*" and
// "?" there); nothing keeps them as they are.
using preparer_lot = std::vector<std::string> (*)(const std::vector<std::string>&);

// Does what the command line asks for: the help, the version, one conversion or a batch, each
// file announced when `progression` is set. Returns the exit code.
int executer_commande(std::span<const std::string_view> arguments, bool progression,
                      preparer_lot preparer = nullptr);

}  // namespace trelvix::cli
