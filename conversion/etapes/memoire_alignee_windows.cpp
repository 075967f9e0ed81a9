#include "conversion/etapes/memoire_alignee.h"

#include <malloc.h>

namespace trelvix {

void* allouer_aligne(std::size_t taille) {
    return ::_aligned_malloc(taille, taille);
}

void liberer_aligne(void* bloc) {
    ::_aligned_free(bloc);
}

}  // namespace trelvix
