#pragma once

#include <string>
#include <vector>

namespace trelvix {

// The preview of a track as both windows paint it, in pixels at 96 dots per inch from the
// top left corner of the drawing's area (places_apercu.h): plain shapes and texts, worked out
// once (calcul_apercu.h) and painted by each window with its own toolkit, nothing added.

struct point_dessin {
    double x = 0, y = 0;
};

// What a line is, for the pen it is painted with.
enum class sorte_trait {
    cadre,     // the frame of the outline and of the profile, their axes
    trace,     // a segment of the track
    jonction,  // the straight line the itinéraire makes between two tracks or segments
    echelle,   // the scale bar
    profil,    // altitude against distance
};

struct trait_dessin {
    sorte_trait sorte = sorte_trait::trace;
    bool pointille = false;  // dashed: the joins
    std::vector<point_dessin> points;
};

enum class sorte_marque { depart, arrivee };

struct marque_dessin {
    sorte_marque sorte = sorte_marque::depart;
    point_dessin centre;
};

// Where a text stands against its point: its left edge, its right edge or its middle there.
enum class alignement_texte { gauche, droite, centre };

// A one-line text whose line, hauteur_ligne_texte pixels high, starts `place.y` down.
struct texte_dessin {
    std::string texte;  // UTF-8
    point_dessin place;
    alignement_texte alignement = alignement_texte::gauche;
};

inline constexpr int hauteur_ligne_texte = 13;

struct dessin_apercu {
    std::vector<trait_dessin> traits;  // painted in order
    std::vector<marque_dessin> marques;
    std::vector<texte_dessin> textes;
};

// The preview of a chosen track: its drawing, its summary line (the one trelvix-cli -b prints)
// and what the track holds that the itinéraire will not.
struct apercu {
    dessin_apercu dessin;
    std::string resume;
    std::string non_repris;  // empty when the itinéraire takes everything
};

}  // namespace trelvix
