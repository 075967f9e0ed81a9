#pragma once

namespace trelvix {

// What a reading takes from the track beyond each step's position and its track and segment
// numbers (GPX "trk" and "trkseg", PCX5 "H  TN" headers), which it always takes.
struct options_lecture {
    // Each step's altitude and time, G7ToWin's ";track" marks, GPX tracks' names: only a run
    // that uses them pays for reading them (the PCX5 lines then go one by one, not in lots).
    bool details = false;
    // For a GPX written from the track: the waypoints handed to the destination (PCX5 "W" lines
    // before any route, GPX "wpt"), and a PCX5 track point whose position makes no decimal one
    // (position_decimale.h) noted as a point left out rather than as a line copied as it stood.
    bool points_de_passage = false;
};

}  // namespace trelvix
