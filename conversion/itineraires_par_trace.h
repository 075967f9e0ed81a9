#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/amincissement.h"
#include "conversion/convertir.h"
#include "conversion/etat_selection.h"
#include "conversion/fichiers/operations_fichiers.h"
#include "conversion/lecture/bilan_lecture.h"

namespace trelvix {

// The paths of the itinéraires of a file's tracks, one for each, in order, from the tracks'
// names (empty when a track has none); for a file of one track or none (an empty list), the one
// path of its itinéraire; nothing when none is to be written.
using nommer_itineraires =
    std::function<std::optional<std::vector<std::string>>(std::span<const std::string_view>)>;
// Told of each itinéraire once it is whole on the disk: its path and, when one was asked,
// its track's summary.
using itineraire_ecrit = std::function<void(const std::string& chemin, const bilan_trace*)>;

// What a run of one itinéraire per track asks besides the files.
// The steps' altitudes in the itinéraires, and the format, are selection's.
struct demande_par_trace {
    std::optional<double> seuil;            // a summary of each track, with this threshold
    const amincissement* aminci = nullptr;  // each track thinned so
    bool* sans_proj = nullptr;  // set when the thinning kept every step for want of PROJ
    nommer_itineraires nommer;
    itineraire_ecrit ecrit;
};

// One itinéraire per track (--par-trace): reads the whole track file into the point table,
// with the tracks' names (and, for a GPX, its waypoints), and checks it did not change
// meanwhile; then writes one itinéraire, or one GPX when selection.format asks for it,
// per track (one for a file without any) at the paths demande.nommer gives, or without it, for
// a file of one track or none, at selection.chemin_IGN. Each
// itinéraire is written whole or not at all, and may replace only what convertir() may
// (itineraire_remplacable.h); a failure throws erreur_es naming its file and leaves the
// itinéraires written before it in place. Thinning and the summary work track by track. Each
// GPX holds its track's "trk" (its name, segments, altitudes and times) or routes; the file's
// waypoints go into the first one only, so that none is lost and none is doubled.
// "Conversion terminée" is shown once every itinéraire is on the disk.
void convertir_par_trace(const etat_selection& selection, const afficheur_statut& afficher_statut,
                         operations_fichiers& operations, bilan_lecture* bilan,
                         const demande_par_trace& demande);

}  // namespace trelvix
