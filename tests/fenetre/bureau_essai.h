#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace trelvix::essais {

// Takes the desktop's place while it lives: every file or web address the program asks the
// desktop to open is kept in `demandes`, and no other program starts.
class bureau_essai : public QObject {
    Q_OBJECT

  public:
    bureau_essai();
    ~bureau_essai() override;
    bureau_essai(const bureau_essai&) = delete;
    bureau_essai& operator=(const bureau_essai&) = delete;

    QList<QUrl> demandes;

    // Gives the desktop's place back to Qt's own services, before the object goes.
    void retirer();

  public slots:
    void ouvrir(const QUrl& adresse);
};

}  // namespace trelvix::essais
