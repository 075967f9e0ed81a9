#include "window/qt/etiquette_lien.h"

#include <QMouseEvent>

namespace trelvix {

etiquette_lien::etiquette_lien(QWidget* parent) : QLabel(parent) {}

void etiquette_lien::mousePressEvent(QMouseEvent* evenement) {
    // Pressing another button while the left one is held clears the flag and so cancels the click.
    enfonce_ = evenement->button() == Qt::LeftButton;
    QLabel::mousePressEvent(evenement);
}

// A click: the left button pressed and released over the label.
void etiquette_lien::mouseReleaseEvent(QMouseEvent* evenement) {
    const bool clic = enfonce_ && evenement->button() == Qt::LeftButton &&
                      rect().contains(evenement->position().toPoint());
    enfonce_ = false;
    QLabel::mouseReleaseEvent(evenement);
    if (clic) emit clique();
}

void etiquette_lien::enterEvent(QEnterEvent* evenement) {
    QLabel::enterEvent(evenement);
    emit survole();
}

void etiquette_lien::leaveEvent(QEvent* evenement) {
    QLabel::leaveEvent(evenement);
    emit quitte();
}

}  // namespace trelvix
