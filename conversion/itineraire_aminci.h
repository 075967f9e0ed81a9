#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "conversion/amincissement.h"
#include "conversion/etat_selection.h"
#include "conversion/fichiers/fichier_entree.h"
#include "conversion/fichiers/fichier_sortie.h"
#include "conversion/fichiers/operations_fichiers.h"
#include "conversion/lecture/bilan_lecture.h"

namespace trelvix {

class bilan_trace;   // conversion/bilan/bilan_trace.h
class points_plans;  // conversion/bilan/points_plans.h

// The steps `aminci` keeps of those laid in `plans`, as their indices in the track's order;
// absent without PROJ.
std::optional<std::vector<std::uint32_t>> etapes_gardees(const points_plans& plans,
                                                         const amincissement& aminci);

// A thinned conversion: reads the whole track into its segments' planes, checks it did not
// change meanwhile, thins it as `aminci` asks, and writes the steps kept, in order, each
// exactly as it would have been written without thinning. A track that is a regular file
// (selection.chemin_PCX5) is read a second time for the steps kept, in at most 48 bytes a
// step, and must give the same steps again (else erreur_es 32: it changed); standard input or
// a pipe is kept whole in the point table instead (40 bytes more a step). When `resume` is
// given, it is fed the steps kept and told how many were read. Without PROJ, every step is
// written and `aminci.sans_proj` set. The output is the itinéraire or the GPX `selection` asks
// for (a GPX with the track's waypoints, before its steps; `bilan`, which then names the
// tracks, must be given).
void convertir_en_amincissant(fichier_entree& entree, fichier_sortie& sortie,
                              operations_fichiers& operations, bilan_lecture* bilan,
                              const etat_selection& selection, bilan_trace* resume,
                              amincissement& aminci);

}  // namespace trelvix
