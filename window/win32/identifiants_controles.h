#pragma once

namespace trelvix {

// The numbers of the Windows window's controls, by which the window test finds them too. None
// is IDOK (1) or IDCANCEL (2): Enter in an edit field and Escape press no button.
enum identifiant_controle : int {
    id_PCX5 = 101,
    id_IGN_Rando,
    id_Exporter,
    id_choix_IGN,
    id_choix_PCX5,
    id_quitter,
    id_aide,
    id_termine,
    id_Pelvora,
};

// The window's class name.
inline constexpr wchar_t classe_TForm1[] = L"Trelvix_TForm1";

}  // namespace trelvix
