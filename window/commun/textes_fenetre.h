#pragma once

#include <string_view>

namespace trelvix {

// The window's fixed texts, the same whatever toolkit draws it.

// The window's caption, with its leading blank.
inline constexpr std::string_view titre_fenetre = " PCX5 -> IGN Rando";

// The file dialogs' titles, and their file types as labels and patterns alternating,
// separated by "|".
inline constexpr std::string_view titre_PCX5 = "Choix PCX5";
inline constexpr std::string_view titre_IGN = "Fichier IGN Rando";
inline constexpr std::string_view filtre_PCX5 =
    "PCX5 txt|*.txt|PCX5 trk|*.trk|GPX|*.gpx|IGN Rando|*.rdn";
// The save dialog's types: the itinéraire first, then GPX; the format written is the type's.
inline constexpr std::string_view filtre_IGN =
    "Itinéraire IGN Rando (*.rdn)|*.rdn|GPX (*.gpx)|*.gpx";

// The error box of a help page the system could not open, above the page's path (its name
// alone when no folder holds it), and of the maker's address, above the address.
inline constexpr std::string_view texte_aide_impossible = "Impossible d'ouvrir la page d'aide :";
inline constexpr std::string_view texte_lien_impossible = "Impossible d'ouvrir l'adresse :";

}  // namespace trelvix
