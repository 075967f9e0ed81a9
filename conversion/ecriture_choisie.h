#pragma once

#include <cstddef>

#include "conversion/ecriture/ecrire_gpx.h"
#include "conversion/ecriture/points_de_passage.h"
#include "conversion/etapes/etape.h"
#include "conversion/etat_selection.h"
#include "conversion/fichiers/fichier_sortie.h"
#include "conversion/lecture/bilan_lecture.h"

namespace trelvix {

// The steps of a run that writes them once they are all known (thinned, or one track of
// several), in the format `selection` asks: an itinéraire (its count, then each step, with its
// altitude when asked) or a GPX (its root and "metadata", the waypoints given, then each step
// in its track's "trk" and segment's "trkseg", or its route's "rte").
class ecriture_choisie {
  public:
    // `bilan`: the tracks' names, needed for a GPX; `passages`: the waypoints the GPX holds,
    // none when null.
    ecriture_choisie(fichier_sortie& sortie, const etat_selection& selection,
                     const bilan_lecture* bilan, points_de_passage* passages);

    // Before the steps: the itinéraire's count of them.
    void debut(std::size_t nb_etapes);
    void etape(const Etape& cellule);
    void fin();

  private:
    fichier_sortie& sortie_;
    bool altitudes_;
    bool gpx_;
    ecrivain_gpx ecrivain_;
};

}  // namespace trelvix
