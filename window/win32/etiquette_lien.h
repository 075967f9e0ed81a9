#pragma once

#include <windows.h>

#include <functional>

namespace trelvix {

// The maker's link: a label of the window (its click comes to the window as STN_CLICKED) that
// tells when the mouse comes over it and when it leaves, as Windows does not.
class etiquette_lien {
  public:
    // Watches the label `etiquette`, which outlives the object or ends the watch as it goes.
    etiquette_lien(HWND etiquette, std::function<void()> survole, std::function<void()> quitte);
    ~etiquette_lien();
    etiquette_lien(const etiquette_lien&) = delete;
    etiquette_lien& operator=(const etiquette_lien&) = delete;

  private:
    static LRESULT CALLBACK procedure(HWND etiquette, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                      DWORD_PTR donnees);
    void souris_dessus();
    void souris_partie();

    HWND etiquette_;
    std::function<void()> survole_;
    std::function<void()> quitte_;
    bool souris_suivie_ = false;  // Windows is asked to tell when the mouse leaves
};

}  // namespace trelvix
