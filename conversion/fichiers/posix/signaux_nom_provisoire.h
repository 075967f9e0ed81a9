#pragma once

#include <csignal>

namespace trelvix {

// The one named file a run may have left beside its output before it takes the output's
// place. It is removed if the process is stopped by SIGINT, SIGTERM or SIGHUP while it
// exists (a signal the process ignores, or handles itself, is left alone); the signal then
// ends the process as it would have.

// Remembers `nom` (at most 63 bytes) in the folder open as `dossier`. Call with the three
// signals held (signaux_retenus).
void retenir_nom_provisoire(int dossier, const char* nom);
// Forgets it: it was renamed or removed. Call with the signals held.
void oublier_nom_provisoire();

// Holds SIGINT, SIGTERM and SIGHUP back for its lifetime, so that a file and the record
// of its name come and go together.
class signaux_retenus {
  public:
    signaux_retenus();
    ~signaux_retenus();
    signaux_retenus(const signaux_retenus&) = delete;
    signaux_retenus& operator=(const signaux_retenus&) = delete;

  private:
    sigset_t masque_precedent_;
};

}  // namespace trelvix
