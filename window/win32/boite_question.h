#pragma once

#include <windows.h>

#include <string>

namespace trelvix {

// Asks `question` in Windows' message box, titled `titre`, modal to `fenetre`, with a
// question mark and the buttons "Oui" and "Non" in French whatever the system's language
// ("&Oui", "&Non": the letters answer). True for "Oui".
bool demander_oui_non(HWND fenetre, const std::wstring& question, const std::wstring& titre);

}  // namespace trelvix
