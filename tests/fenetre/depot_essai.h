#pragma once

#include <QMimeData>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace trelvix::essais {

// Drags `donnees` over `cible`, a control of the window, and drops it there, as the desktop
// does: the events go to the control under the pointer and on to the window when the control
// lets them through. Returns whether the drop was taken.
bool deposer(QWidget& cible, const QMimeData& donnees);

// What a file manager's drag of these local files brings.
std::unique_ptr<QMimeData> fichiers(const QStringList& chemins);

}  // namespace trelvix::essais
