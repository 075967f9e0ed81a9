#pragma once

#include <optional>

#include "conversion/etat_selection.h"
#include "window/commun/apercu.h"
#include "window/commun/calcul_apercu.h"

namespace trelvix {

// The preview a window shows for its selection: that of the chosen track, under its file
// name (the summary line is the one trelvix-cli -b prints when given that name); nothing when
// no track is chosen, when the chosen one is not there (no such file or folder: the
// conversion will say so), or when it is a named pipe or a device (trace_a_lire.h). Any other
// failure to read it throws erreur_es naming the track, for the window's error box.
std::optional<apercu> apercu_de_la_selection(const etat_selection& selection,
                                             const options_apercu& options);

}  // namespace trelvix
