#include <sys/random.h>
#include <unistd.h>
#include <ctime>

#include "conversion/fichiers/lettres_au_hasard.h"

namespace trelvix {

// From the kernel's pool without waiting for it (early in the boot it may not be ready yet);
// else from the clock and the PID, which are enough to keep two names apart.
void octets_au_hasard(unsigned char* octets, std::size_t nombre) {
    if (::getrandom(octets, nombre, GRND_NONBLOCK) == static_cast<ssize_t>(nombre)) return;
    timespec maintenant{};
    ::clock_gettime(CLOCK_MONOTONIC, &maintenant);
    unsigned long long graine = static_cast<unsigned long long>(maintenant.tv_nsec) ^
                                (static_cast<unsigned long long>(::getpid()) << 32);
    for (std::size_t k = 0; k < nombre; ++k) {
        graine = graine * 6364136223846793005ULL + 1442695040888963407ULL;
        octets[k] = static_cast<unsigned char>(graine >> 56);
    }
}

}  // namespace trelvix
