#pragma once

#include <string_view>

#include "conversion/ecriture/ecrire_gpx.h"
#include "conversion/lecture/bilan_lecture.h"

namespace trelvix {

// What a GPX written takes from the run: the track file's name for its "metadata" (the last
// part of `chemin`, after its last "/" or "\"; none for standard input, "-"), and the tracks'
// names as the reading noted them in `bilan`, looked up as each track begins.
std::string_view nom_du_fichier(std::string_view chemin);
nom_de_trace noms_des_traces(const bilan_lecture& bilan);

}  // namespace trelvix
