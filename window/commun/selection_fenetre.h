#pragma once

#include <string_view>

#include "etat_selection.h"

namespace trelvix {

// What a window does with the selection state once one of its dialogs has closed, given the
// name the dialog keeps (the full path last accepted, empty until the first acceptance):
// the track's path as it stands, the itinéraire's with ".rdn" when it lacks it. A flag is set
// exactly when its dialog has ever been accepted.
void garder_choix_PCX5(etat_selection& selection, std::string_view nom_garde);
void garder_choix_IGN(etat_selection& selection, std::string_view nom_garde);

}  // namespace trelvix
