#pragma once

namespace trelvix {

// What a reading takes from the track beyond each step's position and its track and segment
// numbers, which it always takes.
struct options_lecture {
    // Each step's altitude and time: only a run that uses them pays for reading them.
    bool details = false;
};

}  // namespace trelvix
