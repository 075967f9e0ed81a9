#pragma once

#include <windows.h>

namespace trelvix {

// The keys the window's controls answer, looked at before a message of the window `fenetre` or
// of its controls is dispatched: Tab and Shift+Tab through the tab order, an access letter with
// Alt anywhere (alone on a button), Space on a button, as dialogs have them; and on a push
// button Enter presses it, Right and Down move the focus forwards through the tab order, Left
// and Up backwards, going round. No button ever looks like the window's default but the one
// with the focus. True when the message needs nothing more.
bool traiter_clavier(HWND fenetre, MSG& message);

}  // namespace trelvix
