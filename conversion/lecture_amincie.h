#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "conversion/amincissement.h"
#include "conversion/ecriture/points_de_passage.h"
#include "conversion/etapes/etape.h"
#include "conversion/fichiers/fichier_entree.h"
#include "conversion/fichiers/operations_fichiers.h"
#include "conversion/lecture/bilan_lecture.h"

namespace trelvix {

class points_plans;  // conversion/bilan/points_plans.h

// The steps `aminci` keeps of those laid in `plans`, as their indices in the track's order;
// absent without PROJ.
std::optional<std::vector<std::uint32_t>> etapes_gardees(const points_plans& plans,
                                                         const amincissement& aminci);

// What a thinned reading hands the steps it keeps to: the itinéraire or the GPX a thinned
// conversion writes (itineraire_aminci.h), the window's preview.
class destination_amincie {
  public:
    // Once the whole track is read and thinned, before the first step kept: how many will
    // come (every step read, when nothing could be thinned).
    virtual void debut(std::size_t nb_gardees) = 0;
    // Each step kept, in the track's order, exactly as it was read.
    virtual void etape(const Etape& cellule) = 0;

  protected:
    ~destination_amincie() = default;
};

// Reads the whole track `entree` (opened at `chemin`) into its segments' planes, checks it
// did not change meanwhile, thins it as `aminci` asks, and hands `destination` the steps kept.
// A track that is a regular file named by its path is read a second time for the steps kept,
// in at most 48 bytes a step, and must give the same steps again (else erreur_es 32: it
// changed); standard input or a pipe is kept whole in the point table instead (40 bytes more
// a step). `bilan` is told what the first reading could not read; the track's waypoints are
// kept in `passages` when it is given. Without PROJ, every step is handed on and
// `aminci.sans_proj` set. Returns how many steps were read.
std::int32_t lire_en_amincissant(fichier_entree& entree, const std::string& chemin,
                                 operations_fichiers& operations, bilan_lecture* bilan,
                                 points_de_passage* passages, amincissement& aminci,
                                 destination_amincie& destination);

}  // namespace trelvix
