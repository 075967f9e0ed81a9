#pragma once

#include <string>

namespace trelvix {

// The help page to hand to the shell (UTF-8): the one of the current folder, else the one
// beside the program, by its full path, as a bare name would be looked for by the shell, which
// may try the program's folder first. Without either, the name alone: the shell says it finds
// nothing.
std::string chercher_aide();

}  // namespace trelvix
