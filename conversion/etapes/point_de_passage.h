#pragma once

#include <cstddef>
#include <string>

#include "conversion/etapes/etape.h"

namespace trelvix {

// A waypoint of the track file (a PCX5 "W" line outside the routes, a GPX "wpt"): a place the
// user named, kept beside the steps but never one of them. Its texts are as the file gives them
// (UTF-8 from GPX, the file's own bytes from PCX5), each cut to longueur_texte_max bytes.
struct point_de_passage {
    static constexpr std::size_t longueur_texte_max = 1024;

    Etape position;  // its position texts, altitude and time, as a step would hold them
    std::string nom;
    std::string commentaire;
    std::string description;
};

}  // namespace trelvix
