#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "conversion/bilan/points_plans.h"

namespace trelvix {

// Thinning by Douglas–Peucker over each segment of a track (points_plans.h). A step's
// distance from the line of the kept ones is its distance, in its segment's plane, from the
// straight piece between the kept steps on either side of it (from the nearer of them when it
// lies beyond their ends). The ends of every segment are always kept. The steps kept are given
// as their indices, in the track's order.

// The order in which Douglas–Peucker keeps the steps: the ends of the segments first, in the
// track's order, then, one at a time, the step farthest from the line of the kept ones. Of
// steps equally far, the one nearest the middle of its piece of line comes first, then the
// earlier in the track; distances equal within rounding (1e-12 relative, or both under a
// micrometre) are equal, so that every system ranks alike. rangs[i] is step i's place in that
// order, from 0.
struct rangs_douglas_peucker {
    std::vector<std::uint32_t> rangs;
    std::uint32_t extremites = 0;  // the ends of the segments, ranked first
};

// Absent without PROJ. Memory: the ranks (4 bytes a step) and, while it works, at most one
// waiting piece of line (24 bytes) for two steps.
std::optional<rangs_douglas_peucker> classer_douglas_peucker(const points_plans& points);

// --points N: the N steps ranked first; the ends of the segments when they are more than N (a
// segment's ends are never dropped), every step when the track has no more than N.
std::vector<std::uint32_t> garder_premiers(const rangs_douglas_peucker& classement, std::size_t n);

// --ecart M: every step farther than `ecart` metres from the line of the kept ones: a piece of
// line whose farthest step is within `ecart` keeps none of the steps it spans, and every step
// dropped is within `ecart` of the line kept. Absent without PROJ.
std::optional<std::vector<std::uint32_t>> garder_ecart(const points_plans& points, double ecart);

}  // namespace trelvix
