#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "etape.h"

namespace trelvix {

// The point table of one run. It grows by fixed blocks as the track needs, so a cell
// never moves and growing never copies what is already there.
class table_etapes {
  public:
    static constexpr std::size_t cellules_par_bloc = 4096;

    // Adds an empty cell and returns it; throws erreur_es(8) when the table cannot grow.
    Etape& ajouter();

    std::int32_t nb_etapes() const { return nb_etapes_; }
    // Cell k, counted from 0.
    const Etape& operator[](std::size_t k) const {
        return (*blocs_[k / cellules_par_bloc])[k % cellules_par_bloc];
    }

  private:
    using bloc = std::array<Etape, cellules_par_bloc>;
    std::vector<std::unique_ptr<bloc>> blocs_;
    std::int32_t nb_etapes_ = 0;
};

}  // namespace trelvix
