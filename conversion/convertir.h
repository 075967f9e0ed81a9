#pragma once

#include <functional>
#include <string_view>

#include "conversion/amincissement.h"
#include "conversion/etat_selection.h"
#include "conversion/fichiers/operations_fichiers.h"
#include "conversion/lecture/bilan_lecture.h"

namespace trelvix {

class bilan_trace;  // conversion/bilan/bilan_trace.h: PROJ's header, for who builds one

// Shows a status text (UTF-8) to the user.
using afficheur_statut = std::function<void(std::string_view)>;

// One conversion: checks both choices, opens the track, prepares the itinéraire file, checks
// that the file it would replace is an itinéraire or empty (itineraire_remplacable.h), reads
// the whole track (writing the steps as they come into a new itinéraire file), checks it did
// not change meanwhile, writes the rest of the itinéraire and puts it in place on the disk, shows
// "Conversion terminée", closes the input, then the output. A missing choice only shows its status
// text and touches no file. A failing file operation throws erreur_es; before the status text is
// shown, the status line is left as it was and so is the file at the output's path. When `bilan` is
// given, the reader tells there what it could not read. When `resume` is given, every step written
// is fed to it, in the same pass (destination_bilan.h); without it, nothing of the summary runs.
// When `aminci` is given, the whole track is read first and only the steps the thinning keeps
// are written (itineraire_aminci.h); `resume` is then fed those.
void convertir(const etat_selection& selection, const afficheur_statut& afficher_statut,
               operations_fichiers& operations = operations_systeme(),
               bilan_lecture* bilan = nullptr, bilan_trace* resume = nullptr,
               amincissement* aminci = nullptr);

}  // namespace trelvix
