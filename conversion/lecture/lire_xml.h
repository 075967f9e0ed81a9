#pragma once

#include "conversion/etapes/destination_etapes.h"
#include "conversion/fichiers/fichier_entree.h"
#include "conversion/lecture/bilan_lecture.h"
#include "conversion/lecture/debut_trace.h"
#include "conversion/lecture/options_lecture.h"

namespace trelvix {

// Reads an XML track written in `codage` (debut_trace.h) as it streams in, through expat,
// which takes its declaration, comments, processing instructions and document type, loads no
// external entity, and reads the single-byte encodings of encodages_xml.h besides its own
// (UTF-8, UTF-16, ISO-8859-1, US-ASCII); UTF-32 is made UTF-8 on the way (utf32_vers_utf8.h).
// The document's root chooses its reader (racines_xml.h), which hands the steps to
// `destination`. Refused, with erreur_es:
// - a document that is not well-formed, or whose root no reader takes: erreur_gpx_mal_forme,
//   with the line where it went wrong;
// - a document declared in an encoding none of these is: erreur_encodage_inconnu, its
//   precision the encoding's name;
// - a document that needs more than memoire_document::plafond: erreur_memoire, its precision
//   memoire_document::trop_gros; erreur_memoire alone when the system has no more.
void lire_XML(fichier_entree& entree, codage_xml codage, destination_etapes& destination,
              bilan_lecture* bilan = nullptr, options_lecture options = {});

}  // namespace trelvix
