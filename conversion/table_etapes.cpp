/*
 * Hands out cells one by one from large blocks. The running count gives both the next cell's slot
 * and the moment to allocate a block; running out of memory or of 32-bit counts is thrown as
 * erreur_memoire.
 */
#include "table_etapes.h"

#include <sys/mman.h>
#include <limits>
#include <new>
#include <type_traits>

#include "erreur_es.h"
#include "numeros_erreur.h"

namespace trelvix {

static_assert(std::is_trivially_destructible_v<Etape>, "cells are never destroyed one by one");

table_etapes::bloc table_etapes::nouveau_bloc() {
    void* memoire = std::aligned_alloc(octets_par_bloc, octets_par_bloc);
    if (!memoire) throw erreur_es(erreur_memoire);
#ifdef MADV_HUGEPAGE
    ::madvise(memoire, octets_par_bloc, MADV_HUGEPAGE);  // a hint: its result does not matter
#endif
    return bloc(static_cast<Etape*>(memoire));
}

Etape& table_etapes::ajouter() {
    if (nb_etapes_ == std::numeric_limits<std::int32_t>::max()) throw erreur_es(erreur_memoire);
    std::size_t k = static_cast<std::size_t>(nb_etapes_);
    if (k % cellules_par_bloc == 0) {
        bloc suivant = nouveau_bloc();
        try {
            // If this throws, `suivant` still owns the block and frees it, and the count has not
            // moved.
            blocs_.push_back(std::move(suivant));
        } catch (const std::bad_alloc&) {
            throw erreur_es(erreur_memoire);
        }
    }
    ++nb_etapes_;
    // The block is raw memory: each cell is constructed only here.
    return *new (blocs_.back().get() + k % cellules_par_bloc) Etape{};
}

}  // namespace trelvix
