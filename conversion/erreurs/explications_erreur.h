#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "conversion/erreurs/table_erreurs.h"

namespace trelvix {

// The table's lines, under the name the command line's tests have always read them by.
using explication_erreur = erreur_connue;

// Every number the program reports, in increasing order: the table itself.
std::span<const explication_erreur> explications_erreur();

// The message with the number's explanation between brackets before the full stop, when it
// has one: "Erreur E/S 112 (disque plein).", "Fichier introuvable.". A failure's precision
// (erreur_es::precision) stands in the brackets in place of the explanation: "Fichier GPX :
// encodage non pris en charge (Shift_JIS).".
std::string message_explique(int numero, std::string_view precision = {});

// What the number means, in words: the explanation, or else the message itself without its
// capital and full stop ("fichier introuvable"). A precision takes the explanation's place,
// or follows the message's words between brackets.
std::string explication(int numero, std::string_view precision = {});

// What went wrong with the file `nom`, in words: "itineraire.rdn : disque plein",
// "trace.txt : fichier introuvable" (the message itself, without its capital and full stop,
// when the number needs no explanation).
std::string explication_fichier(std::string_view nom, int numero, std::string_view precision = {});

// `message` with the track's line the failure was found at, when there is one, before its
// full stop: "Fichier GPX mal formé (ligne 12).".
std::string avec_ligne(std::string message, std::int64_t ligne);

}  // namespace trelvix
