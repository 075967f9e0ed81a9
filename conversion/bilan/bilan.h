#pragma once

#include <cstdint>
#include <optional>

namespace trelvix {

// What a converted track is: the figures its summary tells. A figure the track cannot give is
// absent, never zero.
struct bilan {
    std::uint64_t etapes = 0;  // steps written
    // Steps read, when the track was thinned: "120 étapes sur 400".
    std::optional<std::uint64_t> etapes_lues;
    std::uint64_t traces = 0, segments = 0;  // joined into the itinéraire
    // Along the steps of each segment, in metres; absent without PROJ.
    std::optional<double> distance;
    // Climb and descent (metres) by the threshold rule; absent when no step has an altitude.
    std::optional<double> montee, descente;
    std::optional<double> altitude_min, altitude_max;
    // From the first time known to the last, in seconds; absent with fewer than two times or
    // when the last comes before the first.
    std::optional<std::int64_t> duree;
};

}  // namespace trelvix
