#include "conversion/fichiers/limite_taille_fichier.h"

#include <csignal>

namespace trelvix {

void ignorer_depassement_taille() {
    struct sigaction actuelle {};
    if (::sigaction(SIGXFSZ, nullptr, &actuelle) != 0 || actuelle.sa_handler != SIG_DFL) return;
    struct sigaction ignoree {};
    ignoree.sa_handler = SIG_IGN;
    sigemptyset(&ignoree.sa_mask);
    ::sigaction(SIGXFSZ, &ignoree, nullptr);
}

}  // namespace trelvix
