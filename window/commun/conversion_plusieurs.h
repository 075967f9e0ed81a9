#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/fichiers/operations_fichiers.h"
#include "window/commun/options_fenetre.h"

namespace trelvix {

// What the window did with several tracks given at once: how many of them it converted, and
// for each failure the file in cause and why, in the error box's words.
struct resultat_plusieurs {
    std::size_t convertis = 0;
    std::size_t total = 0;
    std::vector<std::string> echecs;
    // Converted whole: the thinning asked could not be done for want of PROJ.
    std::size_t non_allegees = 0;
    std::string derniere_convertie;  // the last track converted, for the preview; empty if none
};

// The question asked once before `nombre` tracks are converted: "Convertir ces 12 traces en
// itinéraires, chacun à côté de sa trace ?".
std::string question_plusieurs(std::size_t nombre);

// Converts each of `traces` (full paths) whole or nothing with `options`, into the itinéraire
// proposed beside it (itineraire_propose.h, the name `trelvix-cli` gives it in a batch), under
// the rule of what an itinéraire may replace; folders end at `separateurs`. A track whose
// itinéraire is one this run has already written (two tracks of one name, a link) is not
// converted, as in the command line's batch. A failing track is noted and the next goes on.
resultat_plusieurs convertir_plusieurs(std::span<const std::string> traces,
                                       const options_fenetre& options, std::string_view separateurs,
                                       operations_fichiers& operations = operations_systeme());

// What the window tells afterwards: "Traces converties : 10 sur 12.", followed by " Sans PROJ,
// non allégées : 10." when the thinning could not be done, then one line per failure
// ("/randos/b.rdn : n'est pas un itinéraire, non remplacé").
std::string texte_resultat(const resultat_plusieurs& resultat);

}  // namespace trelvix
