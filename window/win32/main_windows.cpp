// Start-up of the window program on Windows: the window, then its event loop until the
// program is told to end.
#include <windows.h>

#include <commctrl.h>

#include "etat_selection.h"
#include "tform1_windows.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int montrer) {
    INITCOMMONCONTROLSEX controles{};
    controles.dwSize = sizeof controles;
    controles.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controles);

    trelvix::etat_selection selection;
    trelvix::TForm1 Form1(selection, instance);
    // As the program was asked to show its first window: maximised, minimised, or at its place.
    ShowWindow(Form1.fenetre(), montrer);
    UpdateWindow(Form1.fenetre());

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (Form1.traiter_clavier(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
