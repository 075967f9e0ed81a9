#pragma once

#include <cstdint>

#include "ecriture/etape.h"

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
    // Says how many steps will come in all, when the reader knows it before handing them over.
    virtual void annoncer(std::int32_t total) = 0;
    virtual std::int32_t nb_etapes() const = 0;

  protected:
    ~destination_etapes() = default;
};

}  // namespace trelvix
