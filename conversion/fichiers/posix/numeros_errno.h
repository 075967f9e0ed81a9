#pragma once

#include <string_view>

namespace trelvix {

// The number (numeros_erreur.h) for a failed POSIX call on `chemin`, from its errno value.
int numero_pour_errno(int valeur_errno, std::string_view chemin);

// Throws erreur_es with that number.
[[noreturn]] void echec_systeme(int valeur_errno, std::string_view chemin = {});

}  // namespace trelvix
