#include "window/qt/chercher_aide.h"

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
    std::vector<std::string> chemins;
    for (const QString& dossier : dossiers) chemins.push_back(dossier.toStdString());
    const std::optional<std::string> trouve = dossier_aide(chemins, [](const std::string& dossier) {
        return QFileInfo(QDir(QString::fromStdString(dossier)), nom_page_aide).isFile();
    });
    if (!trouve) return std::nullopt;
    // A relative folder in the list still gives a complete address, since the path is made
    // absolute below.
    const QFileInfo page(QDir(QString::fromStdString(*trouve)), nom_page_aide);
    return QUrl::fromLocalFile(page.absoluteFilePath());
}

std::optional<QUrl> chercher_aide() {
    return chercher_aide(dossiers_aide());
}

}  // namespace trelvix
