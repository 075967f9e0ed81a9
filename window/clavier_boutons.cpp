/*
 * Filters the key presses of a set of buttons before the buttons see them. Each press is tried as
 * Enter, then as an arrow, then as an access letter; a true result consumes it, and false leaves
 * it to Qt. The lists hold plain pointers, so the widgets must still exist whenever a key arrives.
 */
#include "clavier_boutons.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>

namespace trelvix {

clavier_boutons::clavier_boutons(QList<QPushButton*> boutons, QList<QWidget*> ordre_tabulation,
                                 QObject* parent)
    : QObject(parent),
      boutons_(std::move(boutons)),
      ordre_tabulation_(std::move(ordre_tabulation)) {
    for (QPushButton* bouton : boutons_) bouton->installEventFilter(this);
}

bool clavier_boutons::eventFilter(QObject* objet, QEvent* evenement) {
    auto* bouton = qobject_cast<QPushButton*>(objet);
    if (bouton == nullptr || evenement->type() != QEvent::KeyPress) return false;
    return touche_sur_bouton(*bouton, static_cast<const QKeyEvent&>(*evenement));
}

bool clavier_boutons::touche_sur_bouton(QPushButton& bouton, const QKeyEvent& touche) {
    // Keypad keys carry this bit, which would otherwise make the keypad's Enter look modified.
    const Qt::KeyboardModifiers modificateurs = touche.modifiers() & ~Qt::KeypadModifier;
    // Shift passes for the sake of capital letters; Ctrl and Alt combinations stay with Qt.
    if (modificateurs != Qt::NoModifier && modificateurs != Qt::ShiftModifier) return false;
    switch (touche.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (modificateurs != Qt::NoModifier) return false;
            bouton.click();
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            deplacer_focus(bouton, +1);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            deplacer_focus(bouton, -1);
            return true;
        default:
            break;
    }
    if (QPushButton* cible = bouton_de_la_lettre(touche)) {
        cible->click();
        return true;
    }
    return false;
}

// The button whose access letter ("&C" in its text) is the key's letter, upper or lower case.
QPushButton* clavier_boutons::bouton_de_la_lettre(const QKeyEvent& touche) const {
    // mnemonic() gives "&C" as Alt+C, so Alt is added to the plain key before comparing. The key
    // code is the same for "c" and "C".
    const QKeySequence avec_alt(QKeyCombination(Qt::AltModifier, Qt::Key(touche.key())));
    for (QPushButton* bouton : boutons_) {
        if (bouton->isEnabled() && QKeySequence::mnemonic(bouton->text()) == avec_alt)
            return bouton;
    }
    return nullptr;
}

// Moves the focus `pas` places along the tab order, going round at either end.
void clavier_boutons::deplacer_focus(QWidget& depart, int pas) const {
    const qsizetype nombre = ordre_tabulation_.size();
    const qsizetype position = ordre_tabulation_.indexOf(&depart);
    // The focus stays put for a button outside the tab order, yet the caller still consumes the
    // key.
    if (position < 0) return;
    // Stops short of a full turn, so with no other usable widget the focus stays where it is.
    for (qsizetype essai = 1; essai < nombre; ++essai) {
        // The remainder of a negative number is negative in C++, hence the second one: from
        // position 0 of 4, one step back gives -1, then 3, then 3.
        QWidget* suivant = ordre_tabulation_[((position + pas * essai) % nombre + nombre) % nombre];
        if (suivant->isEnabled() && suivant->isVisible()) {
            suivant->setFocus(pas > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

}  // namespace trelvix
