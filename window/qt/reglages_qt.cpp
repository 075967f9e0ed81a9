#include "window/qt/reglages_qt.h"

#include <QSettings>

namespace trelvix {

namespace {

// A path under which no file can exist or be made: /dev/null is no folder.
const QString nulle_part = QStringLiteral("/dev/null");

}  // namespace

void ecarter_reglages_qt() {
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (QSettings::Scope portee : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, portee, nulle_part);
}

}  // namespace trelvix
