#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "etape.h"

namespace trelvix {

// The point table of one run. It grows by fixed blocks as the track needs, so a cell
// never moves and growing never copies what is already there. Blocks are large and
// aligned so the system can back them with large pages: a million points then cost a
// handful of page faults instead of thousands.
class table_etapes {
  public:
    static constexpr std::size_t octets_par_bloc = 2 * 1024 * 1024;
    static constexpr std::size_t cellules_par_bloc = octets_par_bloc / sizeof(Etape);

    // Adds an empty cell and returns it; throws erreur_es(8) when the table cannot grow.
    Etape& ajouter();

    std::int32_t nb_etapes() const { return nb_etapes_; }
    // Cell k, counted from 0.
    const Etape& operator[](std::size_t k) const {
        return blocs_[k / cellules_par_bloc].get()[k % cellules_par_bloc];
    }

  private:
    struct liberer_bloc {
        void operator()(Etape* bloc) const { std::free(bloc); }
    };
    using bloc = std::unique_ptr<Etape, liberer_bloc>;

    static bloc nouveau_bloc();

    std::vector<bloc> blocs_;
    std::int32_t nb_etapes_ = 0;
};

}  // namespace trelvix
