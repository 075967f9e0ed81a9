#pragma once

#include <windows.h>

#include <string_view>

namespace trelvix {

// Writes all of `octets` to `poignee` (a file, a pipe, a console taking bytes), in as many
// WriteFile calls as it takes. False at the first call that fails or writes nothing.
bool ecrire_octets(HANDLE poignee, std::string_view octets);

// Writes all of `texte` to the console `poignee` as wide text, in as many WriteConsoleW
// calls as it takes. False at the first call that fails or writes nothing.
bool ecrire_large(HANDLE poignee, std::wstring_view texte);

}  // namespace trelvix
