#pragma once

#include <cstddef>
#include <cstdint>

#include "conversion/etapes/etape.h"
#include "conversion/etapes/lot_etapes.h"
#include "conversion/etapes/point_de_passage.h"

namespace trelvix {

// Where the reader puts the steps it reads, one at a time and in file order: the point table,
// or the itinéraire written as the track is read.
class destination_etapes {
  public:
    // The cell the next step is read into, empty.
    virtual Etape& preparer() = 0;
    // Takes the cell preparer() gave, once filled; `octets_lus`: how much of the track has been
    // read by then.
    virtual void garder(const Etape& cellule, std::uint64_t octets_lus) = 0;
    // Takes the steps of `lot` in their order, as garder() would one by one.
    virtual void garder_lot(const lot_etapes& lot) {
        for (std::size_t k = 0; k < lot.nombre; ++k) {
            Etape& cellule = preparer();
            cellule = lot.cellules[k];
            garder(cellule, lot.octets_lus[k]);
        }
    }
    // Says how many steps will come in all, when the reader knows it before handing them over.
    virtual void annoncer(std::int32_t total) = 0;
    virtual std::int32_t nb_etapes() const = 0;
    // Takes a waypoint, when the reading hands them over (options_lecture::points_de_passage):
    // only a GPX written keeps them.
    virtual void garder_point_de_passage(const point_de_passage&) {}

  protected:
    ~destination_etapes() = default;
};

}  // namespace trelvix
