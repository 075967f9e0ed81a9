#pragma once

#include <string_view>

#include "ecriture/etape.h"

namespace trelvix {

// The two layouts nearly every track-point line takes, read in one forward pass over the
// line's bytes by their fixed shape:
// - lettered, "T  N45.1234567 E006.1234567 ...": a letter and a 10-byte latitude, blanks, a
//   letter and an 11-byte longitude;
// - signed, "T  +47.8563380 +008.0283022 ...": the same widths behind an optional sign.
// Each number must be digits with its point before the last 7 digits, within its range (90,
// 180), and end its word. Such a line, read by the exact rules of lecture_positions, gives
// `cellule` exactly what this gives it, and the lettered one is then of its layout to the letter:
// no report needs to look at it again. Only for positions read as written (lecture_positions::
// positions_telles_quelles()). False, `cellule` untouched, for any other line: the exact
// rules read it.
bool lire_trace_rapide(std::string_view ligne, Etape& cellule);

}  // namespace trelvix
