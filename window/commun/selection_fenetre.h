#pragma once

#include <string_view>

#include "conversion/etat_selection.h"

namespace trelvix {

// What a window does with the selection state once a name is chosen (a full path accepted in
// a dialog, dropped, given on the command line or proposed): the track's path as it stands,
// the output's with ".rdn" when it lacks it, or ".gpx" for a GPX (`format`, from the type the
// save dialog was accepted with), which is then the format written; the flag set for a name
// that is not empty.
void garder_choix_PCX5(etat_selection& selection, std::string_view nom_garde);
void garder_choix_IGN(etat_selection& selection, std::string_view nom_garde,
                      format_sortie format = format_sortie::itineraire);

}  // namespace trelvix
