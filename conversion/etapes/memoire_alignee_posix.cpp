#include "conversion/etapes/memoire_alignee.h"

#include <sys/mman.h>

#include <cstdlib>

namespace trelvix {

void* allouer_aligne(std::size_t taille) {
    void* memoire = std::aligned_alloc(taille, taille);
#ifdef MADV_HUGEPAGE
    if (memoire) ::madvise(memoire, taille, MADV_HUGEPAGE);  // a hint: its result does not matter
#endif
    return memoire;
}

void liberer_aligne(void* bloc) {
    std::free(bloc);
}

}  // namespace trelvix
