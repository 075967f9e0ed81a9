/*
 * Searches a list of folders in order for the help page and gives the first match as a file URL.
 * The overload without arguments supplies the list, built afresh at each call because the current
 * folder can change.
 */
#include "chercher_aide.h"

#include "config_trelvix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace trelvix {

QStringList dossiers_aide() {
    return {QDir::currentPath(), QCoreApplication::applicationDirPath(),
            QString::fromUtf8(dossier_donnees)};
}

std::optional<QUrl> chercher_aide(const QStringList& dossiers) {
    for (const QString& dossier : dossiers) {
        if (dossier.isEmpty()) continue;  // no folder known, not the current one
        const QFileInfo page(QDir(dossier), QString::fromLatin1(nom_page_aide));
        // isFile() passes over a folder that bears the page's name.
        if (page.isFile()) return QUrl::fromLocalFile(page.absoluteFilePath());
    }
    return std::nullopt;
}

std::optional<QUrl> chercher_aide() {
    return chercher_aide(dossiers_aide());
}

}  // namespace trelvix
