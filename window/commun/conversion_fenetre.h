#pragma once

#include <functional>
#include <string_view>

#include "conversion/etat_selection.h"
#include "window/commun/statut_ajuste.h"

namespace trelvix {

// The conversion a window's Exporter runs: its status texts shown by `montrer_statut`, with
// what the reader could not read told beside "Conversion terminée" in the room `tient`
// measures (statut_conversion.h); a
// failure goes on to the window's error box knowing its file (the track when the failure is
// in the track's contents).
void convertir_depuis_fenetre(const etat_selection& selection,
                              const std::function<void(std::string_view)>& montrer_statut,
                              const tient_statut& tient);

}  // namespace trelvix
