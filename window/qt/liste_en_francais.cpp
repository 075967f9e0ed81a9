#include "window/qt/liste_en_francais.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>
#include <cstring>

namespace trelvix {

namespace {

// The list's columns, as Qt's file system model numbers them.
constexpr int colonne_taille = 1;
constexpr int colonne_type = 2;
constexpr int colonne_date = 3;

struct traduction {
    const char* anglais;
    const char* francais;
};

// The types Qt names itself, for entries that are not files.
constexpr traduction types_fichiers[] = {
    {"Folder", "Dossier"},  {"File Folder", "Dossier"}, {"Drive", "Lecteur"},
    {"File", "Fichier"},    {"Shortcut", "Raccourci"},  {"Alias", "Alias"},
    {"Unknown", "Inconnu"},
};

}  // namespace

QVariant liste_en_francais::data(const QModelIndex& index, int role) const {
    const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || fichiers == nullptr || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
        case colonne_taille:
            if (fichiers->isDir(source)) break;
            return QLocale().formattedDataSize(fichiers->size(source));
        case colonne_date:
            return QLocale().toString(fichiers->lastModified(source), QLocale::ShortFormat);
        default:
            break;
    }
    return QIdentityProxyModel::data(index, role);
}

QString traduction_complementaire::translate(const char* contexte, const char* texte, const char*,
                                             int) const {
    if (contexte == nullptr || texte == nullptr ||
        std::strcmp(contexte, "QAbstractFileIconProvider") != 0)
        return {};
    for (const traduction& type : types_fichiers)
        if (std::strcmp(texte, type.anglais) == 0) return QString::fromUtf8(type.francais);
    return {};
}

void franciser_liste(QFileDialog& dialogue) {
    dialogue.setProxyModel(new liste_en_francais(&dialogue));  // owned by the dialog
    // Qt sizes the columns for English texts ("Date Modified", "10/29/81 02:02PM"); the French
    // ones are longer. The name keeps the width Qt gives it and the person can change.
    if (auto* liste = dialogue.findChild<QTreeView*>("treeView")) {
        for (int colonne : {colonne_taille, colonne_type, colonne_date})
            liste->header()->setSectionResizeMode(colonne, QHeaderView::ResizeToContents);
    }
}

}  // namespace trelvix
