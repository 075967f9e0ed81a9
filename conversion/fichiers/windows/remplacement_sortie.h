#pragma once

#include <string>

#include "conversion/fichiers/windows/poignee.h"

namespace trelvix {

// A new itinéraire file written in the folder of the file it replaces, which takes that file's
// place only once it is complete and on the disk. Until then the file at the path stays as
// it was; given up (closed or destroyed before valider()), the new file is deleted.
//
// The new file is ".trelvix-XXXXXXXXXXXX.tmp" (12 random letters) beside the itinéraire,
// created with plain attributes and shared with readers only, and marked to be deleted when its
// handle is closed: a process stopped in any way (Ctrl-C, killed) leaves nothing. valider() flushes
// it (FlushFileBuffers), takes the mark off and puts it in the itinéraire's place: ReplaceFileW
// over an existing itinéraire, which keeps that itinéraire's attributes and security, or
// MoveFileExW (MOVEFILE_WRITE_THROUGH) for a new one.
class remplacement_windows {
  public:
    // `chemin`: the itinéraire's path, as wide text; `existant`: whether a file is there now.
    remplacement_windows(const std::wstring& chemin, bool existant);
    ~remplacement_windows();
    remplacement_windows(const remplacement_windows&) = delete;
    remplacement_windows& operator=(const remplacement_windows&) = delete;

    // The new file, open for reading and writing.
    HANDLE poignee() const { return fichier_.get(); }
    void valider();
    // Closes the new file; before valider(), gives it up.
    void fermer();

  private:
    // Marks the new file to be deleted when its handle is closed, or takes the mark off.
    void marquer_pour_effacement(bool effacer);
    void abandonner();

    std::wstring chemin_;
    std::wstring provisoire_;  // the new file's name, until it took the itinéraire's place
    bool existant_;
    poignee_windows fichier_;
};

}  // namespace trelvix
