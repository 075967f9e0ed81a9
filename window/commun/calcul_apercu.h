#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "conversion/bilan/bilan_trace.h"
#include "conversion/fichiers/operations_fichiers.h"
#include "window/commun/apercu.h"

namespace trelvix {

// What the preview is made with: the options the itinéraire will be written with.
struct options_apercu {
    std::size_t points = 0;  // "Alléger à N points": the N steps Douglas–Peucker keeps; 0: all
    bool altitudes = false;  // "Garder les altitudes": the summary is the same either way
    double seuil = bilan_trace::seuil_par_defaut;
};

// The preview of the track at `chemin` (a path of the selection state), shown under the name
// `nom`: the track read as the conversion reads it, its summary worked out as trelvix-cli -b
// works it out for the same options (the same line, texte_bilan.h), its steps kept in bounded
// memory for the drawing (echantillon_trace.h) and drawn (dessiner_apercu.h). Without
// thinning the track is read in one pass in constant memory; thinned, by the thinned
// conversion's own reading (lecture_amincie.h: read twice, in at most 48 bytes a step), the
// steps it keeps followed as Exporter writes them. A track that cannot be read throws erreur_es
// naming its file.
apercu calculer_apercu(const std::string& chemin, std::string_view nom,
                       const options_apercu& options,
                       operations_fichiers& operations = operations_systeme());

}  // namespace trelvix
