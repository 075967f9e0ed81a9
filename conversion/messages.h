#pragma once

#include <string_view>

// The failures' messages come with the file layer that raises them.
#include "conversion/erreurs/messages_erreur.h"

namespace trelvix {

// Status texts of a conversion run, as shown in the window's status line.
inline constexpr std::string_view statut_termine = "Conversion terminée";
inline constexpr std::string_view statut_choix_manquant =
    "Problème : Fichier PCX5 et/ou Fichier IGN Rando non spécifié(s)";

}  // namespace trelvix
