#pragma once

#include <cstdint>
#include <optional>

namespace trelvix {

// A step as the summary and the thinning see it: its position in WGS 84, what else the
// track says of it, and the track and segment it belongs to. Steps come in the track's order;
// a step whose track or segment number differs from the step before starts a new segment.
struct point_bilan {
    double latitude = 0, longitude = 0;  // degrees
    std::optional<double> altitude;      // metres
    std::optional<std::int64_t> temps;   // seconds since 1970-01-01 00:00:00 UTC
    std::uint32_t trace = 0, segment = 0;
};

}  // namespace trelvix
