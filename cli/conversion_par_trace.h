#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/conversion_une_trace.h"
#include "cli/itineraires_ecrits.h"
#include "conversion/fichiers/operations_fichiers.h"

namespace trelvix::cli {

// Converts the track file `entree` as --par-trace asks: one itinéraire per track (one GPX
// when the output is one, format_de_la_sortie(): "trace-1.gpx", "trace-2.gpx" ..., the file's
// waypoints in the first), named
// after `sortie` with each track's number ("itineraire-1.rdn", "itineraire-2.rdn" ...) or,
// with `par_noms` (a batch), its name made safe (suffixes_traces.h); a file with one track,
// or none, gives `sortie` itself, as without the option. Then tells on `erreurs`, as
// convertir_une_trace() does, what the reader could not read, the status text when asked and
// the itinéraires written ("trace.gpx : 2 itinéraires écrits : a-1.rdn, a-2.rdn"; "2 fichiers
// GPX écrits" for GPX), their names
// in the output's folder), and with options.bilan one summary line per itinéraire, under that
// name ("a-1.rdn : 3,09 km ; ..."). A failure is said with its file, then how
// many itinéraires were written before it; those stay in place. With `ecrits` (a batch), an
// itinéraire the batch has already written is not written over: the file is reported and
// nothing of it is written; the itinéraires written are added to it. Returns the exit code.
int convertir_par_trace_cli(const std::string& entree, const std::string& sortie,
                            operations_fichiers& operations, std::string_view nom,
                            std::string_view prefixe, texte_statut statut, std::ostream& erreurs,
                            const options_cli& options, bool par_noms,
                            itineraires_ecrits* ecrits = nullptr);

}  // namespace trelvix::cli
