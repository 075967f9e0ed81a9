#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "conversion/bilan/point_bilan.h"
#include "conversion/bilan/points_en_blocs.h"
#include "conversion/lecture/bibliotheque_proj.h"

namespace trelvix {

// The steps of a track laid in the planes the thinning measures in: each segment's steps in
// an azimuthal equidistant projection of the WGS 84 ellipsoid centred on its first step
// (through PROJ), where distances from that step are true and the others, within a segment's
// few tens of kilometres, within a few millimetres of the ellipsoid's. A step PROJ cannot
// project has no finite coordinates, and the thinning always keeps it. Without PROJ nothing
// can be measured: disponible() is false.
//
// Kept for each step: its point_plan (16 bytes, in blocks of points_en_blocs.h); for each
// segment, the index of its first step.
class points_plans {
  public:
    explicit points_plans(const fonctions_proj* proj = charger_proj());
    ~points_plans();
    points_plans(const points_plans&) = delete;
    points_plans& operator=(const points_plans&) = delete;

    bool disponible() const;

    void ajouter(const point_bilan& point);

    const points_en_blocs& points() const { return points_; }
    // The index of each segment's first step, in order; segment k ends before segment k + 1
    // starts (or at the last step).
    const std::vector<std::uint32_t>& debuts_segments() const { return debuts_; }

  private:
    struct projection;
    std::unique_ptr<projection> projection_;
    points_en_blocs points_;
    std::vector<std::uint32_t> debuts_;
    std::uint32_t trace_ = 0, segment_ = 0;
};

}  // namespace trelvix
