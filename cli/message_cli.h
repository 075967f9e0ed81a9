#pragma once

#include <string>
#include <string_view>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/fichier_en_cause.h"

namespace trelvix::cli {

// The command line's message for a failure on the file named `nom` (already printable): the
// window's message, with the number's explanation between brackets after the number, then
// the full stop: "itineraire.rdn : Erreur E/S 112 (disque plein).". An existing file that is
// not an itinéraire is the subject of its message: "b.gpx : n'est pas un itinéraire, non
// remplacé".
std::string message_cli(std::string_view nom, int numero);
// The same for a failure found at a line of the track: "trace.gpx : Fichier GPX mal formé
// (ligne 12).".
std::string message_cli(std::string_view nom, const erreur_es& erreur);

// The printable name of what a run's failure is about: the file in cause, "entrée standard"
// or "sortie standard" for "-", else its path; or, for a failure that names a place of its
// own that is none of the run's files (the temporary folder of a file's routes: "dossier
// temporaire /tmp/x"), that place. Control bytes are shown as \xHH.
std::string nom_en_cause(const fichier_en_cause& suivies, const erreur_es& erreur);

}  // namespace trelvix::cli
