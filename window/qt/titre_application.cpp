#include "window/qt/titre_application.h"

#include "window/commun/regle_titre.h"

namespace trelvix {

QString titre_application(QStringView chemin_executable) {
    const std::u16string chemin = chemin_executable.toString().toStdU16String();
    return QString::fromStdU16String(
        titre_depuis_chemin<char16_t>(chemin, u'/', [](const std::u16string& reste) {
            return QString::fromStdU16String(reste).toLower().toStdU16String();
        }));
}

}  // namespace trelvix
