#include <windows.h>

#include "conversion/fichiers/windows/chemin_large.h"
#include "window/commun/trace_a_lire.h"

namespace trelvix {

// A path of the device namespace ("\\.\pipe\...", "\\.\COM1") is no file of a disk.
bool trace_a_lire(const std::string& chemin) {
    const std::wstring large = chemin_windows(chemin);
    if (large.rfind(L"\\\\.\\", 0) == 0) return false;
    const DWORD attributs = GetFileAttributesW(large.c_str());
    return attributs == INVALID_FILE_ATTRIBUTES || (attributs & FILE_ATTRIBUTE_DEVICE) == 0;
}

}  // namespace trelvix
