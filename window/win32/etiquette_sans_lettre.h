#pragma once

#include <windows.h>

namespace trelvix {

// Makes the label `etiquette`, drawn with SS_NOPREFIX (its "&" shown as written), answer no
// access letter either: the dialog manager looks for one in every label that tells it is a
// label (DLGC_STATIC), whatever its style (Wine's does), and would take the letter after a "&"
// of a path for one, moving the focus. This label no longer tells it. For as long as the label
// lives.
void oter_lettre_d_acces(HWND etiquette);

}  // namespace trelvix
