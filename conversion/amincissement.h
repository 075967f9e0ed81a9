#pragma once

#include <cstddef>
#include <optional>

namespace trelvix {

// A thinning asked of a run: --points N (the N steps Douglas–Peucker ranks first) or --ecart M
// (every step farther than M metres from the line of the kept ones), conversion/bilan/
// douglas_peucker.h. The run tells back whether it could thin: without PROJ, nothing can be
// measured and every step is kept.
struct amincissement {
    std::optional<std::size_t> points;
    std::optional<double> ecart;  // metres
    bool sans_proj = false;       // set by the run: every step kept for want of PROJ
};

}  // namespace trelvix
