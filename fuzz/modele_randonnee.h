#pragma once

#include <libxml/tree.h>

#include <optional>
#include <string>
#include <vector>

namespace trelvix::fuzz {

// What an IGN Rando itinéraire read as a track must give, worked out again from libxml2's
// tree of the document.

// Whether the document's root, as written (its prefix included), is "RANDONNEE".
bool racine_randonnee(const xmlNode* racine);

// The positions the itinéraire written from it holds, in order: one per "ETAPE" under the
// root (none inside another), from its first "POSITION" child's own text (without its
// children's): blanks trimmed, at most 64 bytes, "lat,lon" as two decimals that fit 10 and 11
// bytes, within the globe, copied as written (a "+" on the latitude dropped), or else two
// numbers (an exponent allowed) worked out with 7 decimals; a step without one left out.
// With `altitudes`, each kept step's last readable "ALTITUDE" child. Nothing when a "POSITION"
// or "ALTITUDE" holds an entity reference, which the model does not follow.
std::optional<std::vector<std::string>> positions_randonnee(const xmlNode* racine,
                                                            std::vector<std::string>* altitudes);

}  // namespace trelvix::fuzz
