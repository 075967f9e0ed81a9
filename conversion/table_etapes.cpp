#include "table_etapes.h"

#include <limits>
#include <new>

#include "erreur_es.h"
#include "numeros_erreur.h"

namespace trelvix {

Etape& table_etapes::ajouter() {
    if (nb_etapes_ == std::numeric_limits<std::int32_t>::max()) throw erreur_es(erreur_memoire);
    std::size_t k = static_cast<std::size_t>(nb_etapes_);
    if (k % cellules_par_bloc == 0) {
        try {
            blocs_.push_back(std::make_unique<bloc>());
        } catch (const std::bad_alloc&) {
            throw erreur_es(erreur_memoire);
        }
    }
    ++nb_etapes_;
    Etape& cellule = (*blocs_.back())[k % cellules_par_bloc];
    cellule = Etape{};
    return cellule;
}

}  // namespace trelvix
