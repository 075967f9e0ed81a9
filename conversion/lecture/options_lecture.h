#pragma once

namespace trelvix {

// What a reading takes from the track beyond each step's position and its track and segment
// numbers (GPX "trk" and "trkseg", PCX5 "H  TN" headers), which it always takes.
struct options_lecture {
    // Each step's altitude and time, G7ToWin's ";track" marks, GPX tracks' names: only a run
    // that uses them pays for reading them (the PCX5 lines then go one by one, not in lots).
    bool details = false;
};

}  // namespace trelvix
