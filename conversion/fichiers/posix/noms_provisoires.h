#pragma once

#include <string>

namespace trelvix {

// The hidden names a run gives its new itinéraire file before it takes the itinéraire's
// place, and the sweep of those that earlier runs abandoned (killed between naming the file
// and renaming it: no handler can run on SIGKILL or a power cut).
//
// A name records its maker: ".trelvix-BBBBBBBB-N-P-S-XXXXXX", the machine's boot (the first
// 8 hex digits of its boot id), the process's PID namespace, its PID and its start time,
// then random letters. A file is provably abandoned when it was made on this machine since
// this boot, in this PID namespace, by a process that is no longer there (no such PID, or a
// PID now used by a process started at another time). Any other name (another machine on a
// shared folder, another boot, another container, an older name without a maker) is left
// alone.

// A new hidden name for this process; ".trelvix-" and 12 random letters alone when the
// process cannot tell who it is (no /proc).
std::string nom_provisoire_signe();

// Removes, in the folder open as `dossier`, the hidden files of this program that this
// user's runs provably abandoned. Failures are ignored: the sweep only tidies up.
void effacer_fichiers_abandonnes(int dossier);

}  // namespace trelvix
