#include "tests/fenetre/depot_essai.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QUrl>

namespace trelvix::essais {

bool deposer(QWidget& cible, const QMimeData& donnees) {
    const QPointF point = cible.rect().center();
    QDragEnterEvent entree(point.toPoint(), Qt::CopyAction | Qt::MoveAction, &donnees,
                           Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&cible, &entree);
    if (!entree.isAccepted()) return false;
    QDropEvent depot(point, Qt::CopyAction | Qt::MoveAction, &donnees, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&cible, &depot);
    return depot.isAccepted();
}

std::unique_ptr<QMimeData> fichiers(const QStringList& chemins) {
    auto donnees = std::make_unique<QMimeData>();
    QList<QUrl> adresses;
    for (const QString& chemin : chemins) adresses.append(QUrl::fromLocalFile(chemin));
    donnees->setUrls(adresses);
    return donnees;
}

}  // namespace trelvix::essais
