#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace trelvix {

// A position in a segment's plane, in metres east and north of the segment's first step.
struct point_plan {
    double x = 0, y = 0;
};

// Positions kept in blocks of a fixed size: growing never copies them, nor holds the memory of
// them twice, as a vector does while it grows (and up to twice what it holds after).
class points_en_blocs {
  public:
    static constexpr std::size_t points_par_bloc = std::size_t{1} << 16;  // 1 MiB

    const point_plan& operator[](std::size_t i) const {
        return blocs_[i / points_par_bloc][i % points_par_bloc];
    }
    std::size_t size() const { return taille_; }
    bool empty() const { return taille_ == 0; }

    void push_back(point_plan point) {
        if (taille_ % points_par_bloc == 0)
            blocs_.push_back(std::make_unique<point_plan[]>(points_par_bloc));
        blocs_.back()[taille_ % points_par_bloc] = point;
        ++taille_;
    }

  private:
    std::vector<std::unique_ptr<point_plan[]>> blocs_;
    std::size_t taille_ = 0;
};

}  // namespace trelvix
