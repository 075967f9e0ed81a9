#pragma once

#include <string>

namespace trelvix {

// What the output file is: an IGN Rando itinéraire, or a GPX 1.1 document.
enum class format_sortie { itineraire, gpx };

// What the user has chosen: one per program, alive from start-up to exit.
// Paths are byte strings, used exactly as they stand.
struct etat_selection {
    std::string chemin_PCX5;
    bool choisi_PCX5 = false;
    std::string chemin_IGN;  // ends in ".rdn" when chosen through the window
    bool choisi_IGN = false;
    // What the run does beyond the positions: each step's altitude in the itinéraire.
    bool altitudes = false;
    // The output's format; a GPX holds the altitudes whatever `altitudes` says.
    format_sortie format = format_sortie::itineraire;
};

}  // namespace trelvix
