#pragma once

#include <string_view>

#include "conversion/etapes/etape.h"

namespace trelvix {

// The text of an itinéraire's "POSITION", "lat,±lon" as Trelvix and IGN Rando write it
// ("47.8563380,+008.0283022", "-30.0621833,-091.6103500"), into `cellule`: blanks around the
// whole and around each number allowed, each number an optional sign and digits with an
// optional point (nombres.h), |lat| <= 90, |lon| <= 180. Texts that fit the cell are kept as
// written, so that the itinéraire written again holds the same bytes: the latitude's "-"
// (its "+" is dropped, as a signed PCX5 latitude's is), the longitude's sign or none. Longer
// ones, or numbers with an exponent, are worked out and written with 7 decimals, as a GPX
// position is. False, `cellule` untouched, for any other text.
bool lire_position_randonnee(std::string_view texte, Etape& cellule);

}  // namespace trelvix
