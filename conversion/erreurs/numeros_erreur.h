#pragma once

namespace trelvix {

// Error numbers carried by erreur_es. They are the same on every platform: the numbers
// the program has always shown in its error box, so users and scripts can rely on them.
inline constexpr int erreur_fichier_introuvable = 2;
inline constexpr int erreur_chemin_introuvable = 3;
inline constexpr int erreur_trop_de_fichiers = 4;
inline constexpr int erreur_acces_refuse = 5;
inline constexpr int erreur_poignee_invalide = 6;
inline constexpr int erreur_memoire = 8;
inline constexpr int erreur_fichier_partage = 32;
// An existing file at the output's path that is not an itinéraire: never replaced. Windows'
// number for a file that is already there (ERROR_FILE_EXISTS).
inline constexpr int erreur_pas_un_itineraire = 80;
inline constexpr int erreur_disque_plein = 112;
inline constexpr int erreur_nom_trop_long = 206;
inline constexpr int erreur_fichier_trop_gros = 223;
inline constexpr int erreur_materielle = 1117;
inline constexpr int erreur_autre = 31;
// A track that is not a regular file: a folder, or (where only files are read) a named pipe
// or a device.
inline constexpr int erreur_pas_un_fichier = 1920;
// An XML track that is not a well-formed GPX document: Windows' own number for a document
// that cannot be parsed (ERROR_XML_PARSE_ERROR).
inline constexpr int erreur_gpx_mal_forme = 1465;
// An XML track declared in an encoding the program cannot read: Windows' own number for an XML
// document whose encoding is not recognised (ERROR_SXS_UNKNOWN_ENCODING).
inline constexpr int erreur_encodage_inconnu = 14013;

}  // namespace trelvix
