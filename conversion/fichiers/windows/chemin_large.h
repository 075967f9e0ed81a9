#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trelvix {

// The program keeps names in UTF-8; Windows' file services take them as UTF-16 (the wide
// "W" functions), so a name in any language reaches the disk as it is. Text that is not
// UTF-8 (or UTF-16 that is not whole) throws erreur_es with the system's number, 1113.
std::wstring en_large(std::string_view utf8);
std::string en_utf8(std::wstring_view large);
// A path for Windows' file services: wide, with each "/" turned to "\", as not every one
// of them takes both (ReplaceFileW does not); in its extended form ("\\?\") when it is too
// long for the old limit of 260 characters.
std::wstring chemin_windows(std::string_view utf8);
// What ends a folder's part in a Windows path: "\" and "/" alike, and a drive's ":".
inline constexpr std::wstring_view separateurs_windows = L"\\/:";

// `chemin` made full by Windows (GetFullPathNameW: the current folder, ".", ".." resolved);
// nothing when Windows cannot, its reason left in GetLastError.
std::optional<std::wstring> chemin_complet_windows(const std::wstring& chemin);

// Throws erreur_es with the number of the last failed call of this thread (GetLastError):
// the numbers the messages know (2, 3, 5, 32, 112 ...) are Windows' own; ERROR_FILE_EXISTS
// (80) is the general failure (31), as EEXIST is on Linux, 80 being the program's own.
[[noreturn]] void echec_windows();

}  // namespace trelvix
