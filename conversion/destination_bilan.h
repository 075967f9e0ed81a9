#pragma once

#include <cstdint>

#include "conversion/bilan/bilan_trace.h"
#include "conversion/etapes/destination_etapes.h"

namespace trelvix {

// Hands each step to the real destination, then to the summary, as it is written: the summary
// is worked out in the same pass, in constant memory. The position is read back from the
// step's texts as written; a step whose texts are no number (a line copied as it stood) counts
// as a step but adds no distance.
class destination_bilan final : public destination_etapes {
  public:
    destination_bilan(destination_etapes& suite, bilan_trace& calcul)
        : suite_(suite), calcul_(calcul) {}

    Etape& preparer() override { return suite_.preparer(); }
    void garder(const Etape& cellule, std::uint64_t octets_lus) override;
    void garder_lot(const lot_etapes& lot) override;
    void annoncer(std::int32_t total) override { suite_.annoncer(total); }
    std::int32_t nb_etapes() const override { return suite_.nb_etapes(); }
    void garder_point_de_passage(const point_de_passage& point) override {
        suite_.garder_point_de_passage(point);
    }

  private:
    destination_etapes& suite_;
    bilan_trace& calcul_;
};

// The step as the summary sees it; its position NaN when its texts are no number.
point_bilan point_de_l_etape(const Etape& cellule);

}  // namespace trelvix
