#pragma once

#include <cstddef>
#include <string_view>

#include "etapes/etape.h"
#include "lecture/lecture_positions.h"

namespace trelvix {

// The three layouts whose positions are worked out from numbers, as receivers write them,
// read in one forward pass over the line's bytes, the digits by integer arithmetic:
// - degrees and minutes packed, in `degres_minutes`: "T  N3003.73100 W09136.62100 ...";
// - degrees, minutes and seconds packed, in `degres_minutes_secondes`:
//   "T  N300343.86 W0913637.26 ...";
// - degrees and minutes apart, in any system but UTM: "T  N53 34.3182 E010 14.6460 ...".
// Each coordinate has its letter, one to three digits of degrees (two for a latitude apart),
// and its last number has a point and 1 to 13 decimals. The values are those the exact rules
// of lecture_positions work out, by the same operations on doubles, and so are the ranges and
// the bytes written. Only for positions written as worked out (lecture_positions::
// calculees_sans_decalage()). False, `cellule` untouched, for any other line: the exact rules
// read it.
bool lire_trace_calculee_rapide(std::string_view ligne, systeme_coordonnees systeme,
                                Etape& cellule);

// The receivers' own lines of those layouts, each number at its place behind "T" and two
// blanks ("T  N3003.73100 W09136.62100 ", "T  N300343.86 W0913637.26 ", "T  N53 34.3182
// E010 14.6460 "), read by their pattern from 32 bytes at `texte` that need not all be the
// line's: the length of the pattern, whose bytes hold no line end, once `cellule` is filled
// as lire_trace_calculee_rapide() fills it; 0, `cellule` untouched, for any other line.
std::size_t lire_motif_calcule(const char* texte, systeme_coordonnees systeme, Etape& cellule);

}  // namespace trelvix
