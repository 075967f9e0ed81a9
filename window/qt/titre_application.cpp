#include "titre_application.h"

namespace trelvix {

QString titre_application(QStringView chemin_executable) {
    QStringView nom = chemin_executable.sliced(chemin_executable.lastIndexOf(u'/') + 1);
    const qsizetype point = nom.indexOf(u'.');
    if (point >= 0) nom = nom.first(point);
    if (nom.isEmpty()) return QString();
    return nom.first(1).toString() + nom.sliced(1).toString().toLower();
}

}  // namespace trelvix
