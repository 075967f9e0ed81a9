#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelvix::fuzz {

// What a GPX track must give, worked out again with another XML reader (libxml2, which loads
// nothing from outside), apart from the program's own reading through expat.

// Whether the track's first bytes ask for the GPX reading: "<?xml" or "<gpx" first, after a
// UTF-8 byte order mark and blanks.
bool est_gpx(std::string_view octets);

// The positions of the itinéraire, in order: one per track point (a "trkpt" in a "trkseg"),
// or when there is none, one per route point (a "rtept" in a "rte"), points without a usable
// position left out, nothing read inside "extensions". Nothing when libxml2 finds the document
// not well-formed or not a GPX document: then the program must refuse it or, where the two
// readers' limits differ (an encoding libxml2 knows and expat does not), may do either.
std::optional<std::vector<std::string>> positions_gpx_attendues(std::string_view octets);

}  // namespace trelvix::fuzz
