#pragma once

#include <string>

#include "conversion/erreurs/erreur_es.h"

namespace trelvix {

// The error box's text for a failure: its message as the window always showed it, then on a
// second line the file in cause and what the number means, in the command line's words
// ("Erreur E/S 112.\nC:\Randos\itineraire.rdn : disque plein"); the meaning alone when no
// file is in cause (a lack of memory).
std::string texte_boite_erreur(const erreur_es& erreur);

// That second line alone: "C:\Randos\itineraire.rdn : disque plein", "trace.gpx : fichier
// GPX mal formé (ligne 12)".
std::string explication_echec(const erreur_es& erreur);

}  // namespace trelvix
