#pragma once

#include <windows.h>

#include "conversion/fichiers/possession.h"

namespace trelvix {

struct regles_poignee_windows {
    static HANDLE aucune() { return INVALID_HANDLE_VALUE; }
    static bool valide(HANDLE poignee) {
        return poignee != INVALID_HANDLE_VALUE && poignee != nullptr;
    }
    static void fermer(HANDLE poignee) { ::CloseHandle(poignee); }
};

// A Windows file handle closed when the object goes, unless it was closed or handed on before.
using poignee_windows = possession<regles_poignee_windows>;

}  // namespace trelvix
