#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/etapes/etape.h"
#include "conversion/etapes/point_de_passage.h"
#include "conversion/fichiers/fichier_sortie.h"

namespace trelvix {

// A GPX 1.1 document (UTF-8, LF lines), written in three parts as an itinéraire is: what
// comes before the waypoints, routes and tracks (the root, "Trelvix" and the version as its
// creator, a "metadata" with the track file's name), the waypoints one by one, then the steps
// through an ecrivain_gpx, which opens and closes the "trk", "trkseg" and "rte" elements as
// the steps' track, segment and route numbers change, and ends the document.

// The name given to the track `trace` (Etape::trace), empty when none is known.
using nom_de_trace = std::function<std::string_view(std::uint16_t trace)>;

// The root and its "metadata"; `nom_fichier` the track file's name, none when empty.
void ecrire_debut_GPX(fichier_sortie& sortie, std::string_view nom_fichier);

// One "wpt" with its altitude, time, name, comment and description when it has them; a waypoint
// whose position is no decimal one on the globe (position_decimale.h) is left out, and the
// answer is false.
bool ecrire_point_de_passage_GPX(fichier_sortie& sortie, const point_de_passage& point);
// The same "wpt" added to `texte`.
bool ajouter_point_de_passage_GPX(std::string& texte, const point_de_passage& point);

class ecrivain_gpx {
  public:
    ecrivain_gpx(fichier_sortie& sortie, nom_de_trace noms)
        : sortie_(sortie), noms_(std::move(noms)) {}

    // One "trkpt" (a route's step: one "rtept") with its altitude and time when it has them;
    // a step whose position is no decimal one on the globe is left out, and the answer is
    // false.
    bool ecrire(const Etape& cellule);
    // Closes what is open and the root.
    void terminer();

    // Whether a step has been written: the waypoints' place is behind.
    bool commence() const { return commence_; }

  private:
    enum class element : std::uint8_t { aucun, trk, rte };
    void changer(const Etape& cellule);
    void fermer();
    char* ecrire_details(char* curseur, const Etape& cellule, std::string_view fin);
    char* ecrire_temps_du_point(char* curseur, std::uint32_t secondes);

    fichier_sortie& sortie_;
    nom_de_trace noms_;
    element ouvert_ = element::aucun;
    bool commence_ = false;
    std::uint16_t trace_ = 0;          // the open "trk"'s track, or the open "rte"'s route
    std::uint16_t segment_ = 0;        // the open "trkseg"'s segment
    std::uint32_t jour_ = UINT32_MAX;  // the day of the last time written ...
    char date_[11];                    // ... as its text, "2005-09-07T"
};

}  // namespace trelvix
