#pragma once

#include <QString>
#include <QStringView>

namespace trelvix {

// The application title, made from the executable's path by the rule both windows share
// (regle_titre.h), with "/" between folders and Qt's lower case.
// "/usr/bin/TRELVIX.bin" gives "Trelvix".
QString titre_application(QStringView chemin_executable);

}  // namespace trelvix
