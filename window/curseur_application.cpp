/*
 * Pushes onto Qt's override cursor stack only when it is empty and otherwise swaps the top entry,
 * so that a single restore clears it.
 */
#include "curseur_application.h"

#include <QCursor>
#include <QGuiApplication>

namespace trelvix {

void poser_curseur_application(Qt::CursorShape forme) {
    const QCursor* actuel = QGuiApplication::overrideCursor();
    if (actuel == nullptr)
        QGuiApplication::setOverrideCursor(QCursor(forme));
    else if (actuel->shape() != forme)
        QGuiApplication::changeOverrideCursor(QCursor(forme));
}

void retirer_curseur_application() {
    if (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

}  // namespace trelvix
