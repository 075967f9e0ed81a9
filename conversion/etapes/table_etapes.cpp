#include "conversion/etapes/table_etapes.h"

#include <new>
#include <type_traits>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/etapes/memoire_alignee.h"

namespace trelvix {

static_assert(std::is_trivially_destructible_v<Etape>, "cells are never destroyed one by one");

void table_etapes::liberer_bloc::operator()(Etape* bloc) const {
    liberer_aligne(bloc);
}

table_etapes::bloc table_etapes::nouveau_bloc() {
    void* memoire = allouer_aligne(octets_par_bloc);
    if (!memoire) throw erreur_es(erreur_memoire);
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
    // At 25 bytes a cell, a block holds 83886; the 25601st block would end after 2047 cells, where
    // the count reaches its maximum.
    prochaine_ = blocs_.back().get();
    // The last block the count allows ends early, so the limit costs no test per cell.
    fin_bloc_ = prochaine_ + std::min(cellules_par_bloc, restant);
}

}  // namespace trelvix
