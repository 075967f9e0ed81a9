#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trelvix::fuzz {

// What a track must give, worked out again from its bytes in the plainest way, apart from
// the program's own reader and writer, so the two can be compared.

// Lines whose first byte is "T": CR bytes are dropped, LF ends a line, Ctrl-Z ends the file.
int compter_lignes_T(std::string_view octets);

// The text of every position of the itinéraire, in order, as an XML reader gives it back
// (entities undone), still in windows-1252: one per "T" line, or when there is none, one per
// recognised "W" line after an "R" line. Positions worked out through geodesy (UTM, UPS,
// another datum) are computed by PROJ here too, from definitions written again.
std::vector<std::string> positions_attendues(std::string_view octets);

}  // namespace trelvix::fuzz
