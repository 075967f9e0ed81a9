#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelvix::fuzz {

// What a GPX track must give, worked out again with another XML reader (libxml2, which loads
// nothing from outside), apart from the program's own reading through expat.

// Whether the track's first bytes ask for the XML reading: within its first 128 KiB, after
// an optional byte order mark (UTF-8, UTF-16 or UTF-32 of either order) and blanks, "<" in
// UTF-8, UTF-16 or UTF-32 (without a mark: the first of UTF-32 BE, UTF-32 LE, UTF-16 BE,
// UTF-16 LE and UTF-8 in which the start reads so).
bool est_gpx(std::string_view octets);

// The positions of the itinéraire, in order: one per track point (a "trkpt" in a "trkseg"),
// or when there is none, one per route point (a "rtept" in a "rte"), points without a usable
// position left out, nothing read inside "extensions"; coordinates may have an exponent.
// UTF-16 and UTF-32 are made UTF-8 by iconv before libxml2 reads them (their declaration
// then says nothing). Nothing when libxml2 finds the document not well-formed or not a GPX
// document, or when a prefix declared nowhere stands on an element read or on a point's
// "lat" or "lon" (outside "extensions"): then the program must refuse it or, where the two
// readers' limits differ (an encoding libxml2 knows and expat does not), may do either.
// With `altitudes`, the altitude --altitudes writes for each of them, or nothing: a track
// point's last readable "ele" child (a decimal of at most 64 bytes with blanks around, in
// metres, -9999 none), among those before a child holding another usable track point (the
// outer point is then handed over); route points have none. An IGN Rando itinéraire (its
// root "RANDONNEE") gives its steps as modele_randonnee.h says.
std::optional<std::vector<std::string>> positions_gpx_attendues(
    std::string_view octets, std::vector<std::string>* altitudes = nullptr);

}  // namespace trelvix::fuzz
