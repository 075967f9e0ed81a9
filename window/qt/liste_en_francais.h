#pragma once

#include <QIdentityProxyModel>
#include <QTranslator>

class QFileDialog;

namespace trelvix {

// The file list of a file dialog as the window's French shows it: sizes ("28 octets",
// "1,2 Ko") and modification dates ("15/12/2026 20:03") the French way, whatever the user's
// locale; names, types and everything else as the dialog's own list gives them.
class liste_en_francais : public QIdentityProxyModel {
    Q_OBJECT

  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};

// Qt's texts that its French translation leaves in English: the types of the entries that
// are no files ("Folder", "Drive" ...), told by the file dialog's list.
class traduction_complementaire : public QTranslator {
    Q_OBJECT

  public:
    using QTranslator::QTranslator;

    QString translate(const char* contexte, const char* texte, const char* precision,
                      int nombre) const override;
    bool isEmpty() const override { return false; }
};

// Gives `dialogue` its French list, and widens the list's columns to their French headers and
// texts.
void franciser_liste(QFileDialog& dialogue);

}  // namespace trelvix
