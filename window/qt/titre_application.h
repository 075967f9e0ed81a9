#pragma once

#include <QString>
#include <QStringView>

namespace trelvix {

// The application title, made from the executable's path: the file name after the last
// "/", cut before its first ".", every character after the first in lower case.
// "/usr/bin/TRELVIX.bin" gives "Trelvix".
QString titre_application(QStringView chemin_executable);

}  // namespace trelvix
