#include "etapes/table_etapes.h"

#ifdef _WIN32
#include <malloc.h>
#else
#include <sys/mman.h>
#endif
#include <new>
#include <type_traits>

#include "fichiers/erreur_es.h"
#include "fichiers/numeros_erreur.h"

namespace trelvix {

static_assert(std::is_trivially_destructible_v<Etape>, "cells are never destroyed one by one");

void table_etapes::liberer_bloc::operator()(Etape* bloc) const {
#ifdef _WIN32
    ::_aligned_free(bloc);
#else
    std::free(bloc);
#endif
}

table_etapes::bloc table_etapes::nouveau_bloc() {
#ifdef _WIN32
    void* memoire = ::_aligned_malloc(octets_par_bloc, octets_par_bloc);
#else
    void* memoire = std::aligned_alloc(octets_par_bloc, octets_par_bloc);
#endif
    if (!memoire) throw erreur_es(erreur_memoire);
#ifdef MADV_HUGEPAGE
    ::madvise(memoire, octets_par_bloc, MADV_HUGEPAGE);  // a hint: its result does not matter
#endif
    return bloc(static_cast<Etape*>(memoire));
}

void table_etapes::ouvrir_bloc() {
    std::size_t restant = static_cast<std::size_t>(nb_etapes_max - nb_etapes_);
    if (restant == 0) throw erreur_es(erreur_memoire);
    bloc suivant = nouveau_bloc();
    try {
        blocs_.push_back(std::move(suivant));
    } catch (const std::bad_alloc&) {
        throw erreur_es(erreur_memoire);
    }
    prochaine_ = blocs_.back().get();
    // The last block the count allows ends early, so the limit costs no test per cell.
    fin_bloc_ = prochaine_ + std::min(cellules_par_bloc, restant);
}

}  // namespace trelvix
