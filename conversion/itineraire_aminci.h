#pragma once

#include "conversion/amincissement.h"
#include "conversion/etat_selection.h"
#include "conversion/fichiers/fichier_entree.h"
#include "conversion/fichiers/fichier_sortie.h"
#include "conversion/fichiers/operations_fichiers.h"
#include "conversion/lecture/bilan_lecture.h"

namespace trelvix {

class bilan_trace;  // conversion/bilan/bilan_trace.h

// A thinned conversion: the track read and thinned as `aminci` asks (lecture_amincie.h: read
// twice when it is a regular file, selection.chemin_PCX5, else kept whole in the point table),
// and the steps kept written, in order, each exactly as it would have been written without
// thinning. When `resume` is given, it is fed the steps kept and told how many were read.
// Without PROJ, every step is written and `aminci.sans_proj` set. The output is the itinéraire
// or the GPX `selection` asks for (a GPX with the track's waypoints, before its steps;
// `bilan`, which then names the tracks, must be given).
void convertir_en_amincissant(fichier_entree& entree, fichier_sortie& sortie,
                              operations_fichiers& operations, bilan_lecture* bilan,
                              const etat_selection& selection, bilan_trace* resume,
                              amincissement& aminci);

}  // namespace trelvix
