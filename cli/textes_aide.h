#pragma once

#include <string>
#include <string_view>

namespace trelvix::cli {

// The full help, shown by --help on standard output.
std::string texte_aide();
// The two usage lines and a pointer to --help, shown after a usage error.
std::string texte_usage();
// "trelvix-cli" and the program's version, shown by --version.
std::string texte_version();

}  // namespace trelvix::cli
