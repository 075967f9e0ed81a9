// The smallest window Windows can show, to compare trelvix.exe's start with: one class, one
// top-level window, the event loop.
#include <windows.h>

namespace {

LRESULT CALLBACK procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        // Makes GetMessageW return 0, which ends the loop in wWinMain.
        PostQuitMessage(0);
        return 0;
    }
    // Closing the window also comes here: the default handling of WM_CLOSE destroys it, which
    // brings WM_DESTROY above.
    return DefWindowProcW(fenetre, message, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int montrer) {
    WNDCLASSW classe{};
    classe.lpfnWndProc = procedure;
    classe.hInstance = instance;
    classe.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour passed as a brush must be its index plus one.
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classe.lpszClassName = L"fenetre_minimale";
    RegisterClassW(&classe);
    HWND fenetre = CreateWindowExW(0, L"fenetre_minimale", L"minimale", WS_OVERLAPPEDWINDOW, 208,
                                   140, 785, 165, nullptr, nullptr, instance, nullptr);
    ShowWindow(fenetre, montrer);
    UpdateWindow(fenetre);
    MSG message;
    // GetMessageW returns -1 on an error, so testing for nonzero would keep looping.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
