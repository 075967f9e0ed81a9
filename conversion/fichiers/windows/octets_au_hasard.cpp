#include <random>

#include "conversion/fichiers/lettres_au_hasard.h"

namespace trelvix {

void octets_au_hasard(unsigned char* octets, std::size_t nombre) {
    std::random_device hasard;
    for (std::size_t k = 0; k < nombre; ++k) octets[k] = static_cast<unsigned char>(hasard());
}

}  // namespace trelvix
