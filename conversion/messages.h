#pragma once

#include <string>
#include <string_view>

namespace trelvix {

// Status texts of a conversion run, as shown in the window's status line.
inline constexpr std::string_view statut_termine = "Conversion terminée";
inline constexpr std::string_view statut_choix_manquant =
    "Problème : Fichier PCX5 et/ou Fichier IGN Rando non spécifié(s)";

// The message shown for an input/output failure number, with its final full stop:
// "Fichier introuvable.", "Erreur E/S 112.".
std::string message_erreur(int numero);

}  // namespace trelvix
