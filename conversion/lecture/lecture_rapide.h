#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "etapes/etape.h"
#include "etapes/lot_etapes.h"
#include "lecture/lecture_positions.h"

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

// A track-point line read by whichever of the fast readings applies in `systeme`:
// lire_trace_calculee_rapide(), then in degrees lire_trace_rapide(). Only for positions read
// with no shift (lecture_positions::calculees_sans_decalage()). False, `cellule` untouched,
// when neither takes the line.
bool lire_trace_rapide(std::string_view ligne, systeme_coordonnees systeme, Etape& cellule);

// The lines at the start of `octets` (the track's bytes from a line's start on, `avant` bytes
// into the track) that lire_trace_rapide() takes in `systeme`, each lying whole there ended by LF
// or CR LF with no other CR: read into `lot` after the steps it holds, until it is full. Stops at
// the first other line, which the exact rules read. Returns the bytes of the lines read, line ends
// included. The loop over a block's lines costs less than a call for each line. Only for positions
// read with no shift, as above.
std::size_t lire_lot_rapide(std::string_view octets, std::uint64_t avant,
                            systeme_coordonnees systeme, lot_etapes& lot);

}  // namespace trelvix
