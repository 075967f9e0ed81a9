#include "fichiers/limite_taille_fichier.h"

#include <csignal>

namespace trelvix {

void ignorer_depassement_taille() {
#ifdef SIGXFSZ
    struct sigaction actuelle {};
    if (::sigaction(SIGXFSZ, nullptr, &actuelle) != 0 || actuelle.sa_handler != SIG_DFL) return;
    struct sigaction ignoree {};
    ignoree.sa_handler = SIG_IGN;
    sigemptyset(&ignoree.sa_mask);
    ::sigaction(SIGXFSZ, &ignoree, nullptr);
#endif
    // Windows has no such signal: a write past a limit fails with its error number.
}

}  // namespace trelvix
