#pragma once

#include <QString>

namespace trelvix {

// The folders the two file dialogs start in, set again at every click. On Windows they are
// fixed; elsewhere those folders do not exist, and both dialogs start in the user's documents
// folder, or in the home folder when there is none.
QString dossier_initial_PCX5();
QString dossier_initial_IGN();

}  // namespace trelvix
