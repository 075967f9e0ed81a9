#include "demande_shell.h"

#include <QDesktopServices>

namespace trelvix {

void demander_shell(const QUrl& adresse) {
    // What the desktop shows when nothing opens the document is its own business.
    static_cast<void>(QDesktopServices::openUrl(adresse));
}

}  // namespace trelvix
