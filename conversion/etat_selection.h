#pragma once

#include <string>

namespace trelvix {

// What the user has chosen: one per program, alive from start-up to exit.
// Paths are byte strings, used exactly as they stand.
struct etat_selection {
    std::string chemin_PCX5;
    bool choisi_PCX5 = false;
    std::string chemin_IGN;  // ends in ".rdn" when chosen through the window
    bool choisi_IGN = false;
    // What the run does beyond the positions: each step's altitude in the itinéraire.
    bool altitudes = false;
};

}  // namespace trelvix
