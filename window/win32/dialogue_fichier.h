#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace trelvix {

enum class sorte_dialogue { ouvrir, enregistrer };

// One of the window's two file dialogs, kept for the program's life: Windows' common dialog
// in the explorer style, a single file, the read-only box hidden, resizable, no extension
// added, no question before a file is replaced; an open dialog accepts a name whether it
// exists or not. Between openings it keeps the path the user last accepted and the file type
// chosen with it; each opening shows them again, and places the dialog on the monitor of the
// window that owns it.
class dialogue_fichier {
  public:
    // `filtre` gives the file types as labels and patterns alternating, separated by "|".
    dialogue_fichier(sorte_dialogue sorte, std::string_view filtre);

    // Shows the dialog modal to `proprietaire` (disabled meanwhile) and returns when it is
    // closed. An accepted path becomes the kept name, with its file type; a cancel or a
    // failure changes neither. `dossier` and `titre` are UTF-8. True when a path was accepted.
    bool executer(HWND proprietaire, const std::string& dossier, std::string_view titre);

    // Keeps `chemin` (UTF-8, a full path) as if it had been accepted: the next opening shows
    // it (a track given on the command line or dropped on the window).
    void garder_nom(const std::string& chemin) { nom_fichier_ = chemin; }

    // The kept name, UTF-8: the full path last accepted, empty until the first acceptance.
    const std::string& nom_fichier() const { return nom_fichier_; }

    // The file type kept with the name, counted from 0 in the list of types.
    std::size_t type_garde() const { return type_garde_ > 0 ? type_garde_ - 1 : 0; }

  private:
    sorte_dialogue sorte_;
    std::wstring filtre_;
    std::string nom_fichier_;
    DWORD type_garde_ = 1;  // the file type, counted from 1 as the dialog counts them
};

// A filter written as labels and patterns alternating, separated by "|", as the common
// dialogs take it: each piece ended by a null, the whole by a second one.
std::wstring filtre_windows(std::string_view filtre);

}  // namespace trelvix
