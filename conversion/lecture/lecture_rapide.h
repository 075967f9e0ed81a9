#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "conversion/etapes/etape.h"
#include "conversion/etapes/lot_etapes.h"
#include "conversion/lecture/systeme_coordonnees.h"

namespace trelvix {

// The fast readings of the common layouts, chosen by the system: in degrees, lettered and
// signed degrees (degres.h) and minutes apart (minutes_a_part.h); in degrees and minutes, or
// with seconds, packed numbers (colles.h) and minutes apart. Each layout is tried by its
// pattern, then forward through the line; a line either reading takes gets exactly what the
// exact rules of lecture_positions give it, and is then of its layout to the letter: no report
// needs to look at it again. Only for positions read with no shift
// (lecture_positions::calculees_sans_decalage()). False, `cellule` untouched, for any other
// line: the exact rules read it.
bool lire_trace_rapide(std::string_view ligne, systeme_coordonnees systeme, Etape& cellule);

// The lines at the start of `octets` (the track's bytes from a line's start on, `avant` bytes
// into the track) that lire_trace_rapide() takes in `systeme`, each lying whole there ended by LF
// or CR LF with no other CR: read into `lot` after the steps it holds, until it is full. The loop
// over a block's lines costs less than a call for each line. Stops at the first other line: a
// track-point line of that kind is taken all the same, its text (cut as the input cuts it) left
// in `laissee` for the exact rules, so that no line is cut or tried twice; `laissee` has no data
// when the loop stopped before another kind of line, which the input then hands out. Returns the
// bytes of the lines read, line ends included. Only for positions read with no shift, as above.
std::size_t lire_lot_rapide(std::string_view octets, std::uint64_t avant,
                            systeme_coordonnees systeme, lot_etapes& lot,
                            std::string_view& laissee);

}  // namespace trelvix
