#pragma once

#include <string>

namespace trelvix {

// A window program has no console of its own. Its help, its version or its usage (UTF-8) go
// where its standard output (or error) was sent when that is a file or a pipe; else to the
// console of the program that started it (cmd.exe, PowerShell), or the one it already has,
// as wide text; else, started from Explorer or a shortcut, into a message box. False when
// the text could not be written.
bool montrer_texte_au_lanceur(const std::string& texte, bool erreur);

}  // namespace trelvix
