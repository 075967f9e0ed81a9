#pragma once

#include <string_view>

#include "window/commun/controles_fenetre.h"

namespace trelvix {

// The numbers of the Windows window's controls, by which the window test finds them too: from
// 101 on, in the order of the controls' table (controles_fenetre.h). None is IDOK (1) or
// IDCANCEL (2): Enter in an edit field and Escape press no button.
inline constexpr int id_premier_controle = 101;

consteval int identifiant_controle(std::string_view nom) {
    return id_premier_controle + index_controle(nom);
}

inline constexpr int id_PCX5 = identifiant_controle("PCX5");
inline constexpr int id_IGN_Rando = identifiant_controle("IGN_Rando");
inline constexpr int id_Exporter = identifiant_controle("Exporter");
inline constexpr int id_choix_IGN = identifiant_controle("choix_IGN");
inline constexpr int id_choix_PCX5 = identifiant_controle("choix_PCX5");
inline constexpr int id_quitter = identifiant_controle("quitter");
inline constexpr int id_aide = identifiant_controle("aide");
inline constexpr int id_termine = identifiant_controle("termine");
inline constexpr int id_Pelvora = identifiant_controle("Pelvora");
inline constexpr int id_altitudes = identifiant_controle("altitudes");
inline constexpr int id_alleger = identifiant_controle("alleger");
inline constexpr int id_points = identifiant_controle("points");
inline constexpr int id_points_texte = identifiant_controle("points_texte");
// The arrows beside the count's box, which are no control of the table: the number after
// them.
inline constexpr int id_fleches_points = id_premier_controle + nombre_controles;

// The window's class name.
inline constexpr wchar_t classe_TForm1[] = L"Trelvix_TForm1";

}  // namespace trelvix
