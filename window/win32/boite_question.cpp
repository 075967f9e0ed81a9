#include "window/win32/boite_question.h"

#include <memory>
#include <type_traits>

namespace trelvix {

namespace {

// Names the buttons of the box as it becomes active, before it is first drawn: the box is the
// only window the thread activates while the hook is set.
LRESULT CALLBACK nommer_boutons(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_ACTIVATE) {
        const auto boite = reinterpret_cast<HWND>(w);
        SetDlgItemTextW(boite, IDYES, L"&Oui");
        SetDlgItemTextW(boite, IDNO, L"&Non");
    }
    return CallNextHookEx(nullptr, code, w, l);  // the hook's handle is not needed
}

using crochet = std::unique_ptr<std::remove_pointer_t<HHOOK>, decltype(&UnhookWindowsHookEx)>;

}  // namespace

bool demander_oui_non(HWND fenetre, const std::wstring& question, const std::wstring& titre) {
    const crochet pose(SetWindowsHookExW(WH_CBT, nommer_boutons, nullptr, GetCurrentThreadId()),
                       &UnhookWindowsHookEx);
    return MessageBoxW(fenetre, question.c_str(), titre.c_str(),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1) == IDYES;
}

}  // namespace trelvix
