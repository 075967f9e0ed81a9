#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "conversion/etapes/destination_etapes.h"
#include "conversion/etapes/etape.h"

namespace trelvix {

// The point table of one run. It grows by fixed blocks as the track needs, so a cell
// never moves and growing never copies what is already there. Blocks are large and
// aligned so the system can back them with large pages: a million points then cost a
// handful of page faults instead of thousands.
class table_etapes final : public destination_etapes {
  public:
    static constexpr std::size_t octets_par_bloc = 2 * 1024 * 1024;
    static constexpr std::size_t cellules_par_bloc = octets_par_bloc / sizeof(Etape);
    // The most steps an itinéraire may have: its count is written as a 32-bit number.
    static constexpr std::int32_t nb_etapes_max = std::numeric_limits<std::int32_t>::max();

    // Adds an empty cell and returns it; throws erreur_es(8) when the table cannot grow.
    Etape& ajouter() {
        if (prochaine_ == fin_bloc_) ouvrir_bloc();
        ++nb_etapes_;
        return *new (prochaine_++) Etape{};
    }

    // As the reader's destination: each step read gets its cell, and stays there.
    Etape& preparer() override { return ajouter(); }
    void garder(const Etape&, std::uint64_t) override {}
    void annoncer(std::int32_t) override {}

    std::int32_t nb_etapes() const override { return nb_etapes_; }
    // The cells in use, block after block, in order: the way to go through them all.
    std::size_t nb_blocs() const { return blocs_.size(); }
    std::span<const Etape> cellules_du_bloc(std::size_t b) const {
        std::size_t debut = b * cellules_par_bloc;
        std::size_t n = std::min(cellules_par_bloc, static_cast<std::size_t>(nb_etapes_) - debut);
        return {blocs_[b].get(), n};
    }
    // The cell of step `i`, from 0.
    const Etape& cellule(std::size_t i) const {
        return blocs_[i / cellules_par_bloc].get()[i % cellules_par_bloc];
    }

  private:
    struct liberer_bloc {
        void operator()(Etape* bloc) const;
    };
    using bloc = std::unique_ptr<Etape, liberer_bloc>;

    static bloc nouveau_bloc();
    // Makes room for one more cell: a new block, or erreur_es(8) at the table's limit.
    void ouvrir_bloc();

    std::vector<bloc> blocs_;
    std::int32_t nb_etapes_ = 0;
    Etape* prochaine_ = nullptr;  // the next free cell of the last block
    Etape* fin_bloc_ = nullptr;   // the end of the last block, or of the cells allowed
};

}  // namespace trelvix
