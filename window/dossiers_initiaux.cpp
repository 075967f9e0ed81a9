/*
 * Picks each dialog's starting folder at compile time: a literal path on Windows, a shared lookup
 * elsewhere.
 */
#include "dossiers_initiaux.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace trelvix {

namespace {

// Qt can report a documents folder that does not exist on disk, hence the check before falling
// back to the home folder.
[[maybe_unused]] QString dossier_documents() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

}  // namespace

QString dossier_initial_PCX5() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Mes documents");
#else
    return dossier_documents();
#endif
}

QString dossier_initial_IGN() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Program Files\\IGN Rando");
#else
    return dossier_documents();
#endif
}

}  // namespace trelvix
