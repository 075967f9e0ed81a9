#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

#include "window/commun/page_aide.h"

namespace trelvix {

// The folders where the help page is looked for, in this order: the current folder, the
// executable's folder, the installed data folder.
QStringList dossiers_aide();

// The help page of the first folder that holds it, as a file address for the desktop;
// nothing when none does.
std::optional<QUrl> chercher_aide(const QStringList& dossiers);
std::optional<QUrl> chercher_aide();

}  // namespace trelvix
