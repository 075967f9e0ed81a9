#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace trelvix::essais {

// How long a test waits for what it expects before it gives up: the program's first start in
// a fresh Wine prefix takes a few seconds.
inline constexpr DWORD limite_attente_ms = 60000;

// Waits, looking again every few milliseconds, until `condition` holds; false when it still
// does not after `limite_ms`.
bool attendre(const std::function<bool()>& condition, DWORD limite_ms = limite_attente_ms);

// trelvix.exe started for a test, in the folder `dossier`, until the object goes (then closed,
// or ended when it does not close). Made once its window is on the screen.
class fenetre_lancee {
  public:
    // Starts `programme` in `dossier`, with `arguments` (already quoted as needed) after its
    // name, and waits for its window in the foreground.
    fenetre_lancee(const std::wstring& programme, const std::wstring& dossier,
                   const std::wstring& arguments = L"");
    ~fenetre_lancee();
    fenetre_lancee(const fenetre_lancee&) = delete;
    fenetre_lancee& operator=(const fenetre_lancee&) = delete;

    HWND fenetre() const { return fenetre_; }
    HWND controle(int identifiant) const { return GetDlgItem(fenetre_, identifiant); }
    DWORD processus() const { return identifiant_processus_; }
    // The control that has the keyboard focus in the program, if any.
    HWND focus() const;
    // Waits for the program to end; its exit code, or nothing if it did not end in time.
    bool attendre_fin(DWORD& code);

  private:
    HANDLE processus_ = nullptr;
    DWORD identifiant_processus_ = 0;
    HWND fenetre_ = nullptr;
};

// What the screen shows of `fenetre` in `zone` (in the window's client coordinates), row by row
// from the top, each pixel 0x00RRGGBB.
std::vector<std::uint32_t> pixels_de_zone(HWND fenetre, const RECT& zone);

// A window's text, through the window itself (WM_GETTEXT), so from another process too.
std::wstring texte(HWND fenetre);

// The text of a message box: its one static control with text (the other holds the icon).
std::wstring texte_boite(HWND boite);

// Clicks a push button as its own click does (BM_CLICK), without waiting for what it starts.
void cliquer(HWND bouton);

// A top-level dialog of the process with that caption, once it is on the screen; null after
// the time limit.
HWND attendre_dialogue(DWORD processus, const std::wstring& titre);

// The items of a combo box, in order.
std::vector<std::wstring> elements_liste(HWND liste);

// Presses and releases keys through the system's keyboard input, as a person at the keyboard
// does: `touches` are virtual-key codes pressed in order, then released in reverse order.
void taper(std::initializer_list<WORD> touches);

// Drops the files `chemins` (Windows names) on the window as Windows hands a drop to it:
// WM_DROPFILES with a handle to the names in the window's process; returns once the window has
// handled it, or at once without `attendre_la_fin` or for several files (a drop that opens a
// modal box).
void deposer(const fenetre_lancee& fenetre, const std::vector<std::wstring>& chemins,
             bool attendre_la_fin = true);

// A path of the test's file system as Windows names it ("/tmp/x" under Wine is "Z:\tmp\x").
std::wstring chemin_windows_essai(const std::string& chemin);

}  // namespace trelvix::essais
