#include "conversion/fichiers/limite_taille_fichier.h"

namespace trelvix {

// Windows has no such signal: a write past a limit fails with its error number.
void ignorer_depassement_taille() {}

}  // namespace trelvix
