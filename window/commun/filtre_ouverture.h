#pragma once

#include <string>

namespace trelvix {

// The open dialog's file types, as labels and patterns alternating, separated by "|": every
// track ("Toutes les traces", *.txt, *.trk, *.gpx and the itinéraires read back, *.rdn), each
// layout as the window offers them, then every file ("Tous les fichiers") in the system's pattern.
std::string filtre_PCX5();

}  // namespace trelvix
