#pragma once

#include <string>

namespace trelvix {

// The message shown for an input/output failure number, with its final full stop:
// "Fichier introuvable.", "Erreur E/S 112.".
std::string message_erreur(int numero);

}  // namespace trelvix
