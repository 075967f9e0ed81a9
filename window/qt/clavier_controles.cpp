#include "window/qt/clavier_controles.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>

namespace trelvix {

namespace {

// The modifiers that leave a key as it is: none, or Shift for the upper case.
bool sans_modificateur(const QKeyEvent& touche) {
    // Keypad keys carry a flag of their own, removed here so that the keypad's Enter counts as
    // unmodified.
    const Qt::KeyboardModifiers modificateurs = touche.modifiers() & ~Qt::KeypadModifier;
    return modificateurs == Qt::NoModifier || modificateurs == Qt::ShiftModifier;
}

}  // namespace

clavier_controles::clavier_controles(QList<QWidget*> ordre_tabulation, QObject* parent)
    : QObject(parent), ordre_tabulation_(std::move(ordre_tabulation)) {
    for (QWidget* controle : ordre_tabulation_) controle->installEventFilter(this);
}

bool clavier_controles::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() != QEvent::KeyPress) return false;
    const auto& touche = static_cast<const QKeyEvent&>(*evenement);
    if (!sans_modificateur(touche)) return false;
    if (auto* bouton = qobject_cast<QPushButton*>(objet)) return touche_sur_bouton(*bouton, touche);
    if (auto* champ = qobject_cast<QLineEdit*>(objet)) return touche_dans_champ(*champ, touche);
    if (qobject_cast<QCheckBox*>(objet) != nullptr) return presser_la_lettre(touche);
    return false;
}

// The button or check box of the key's letter, pressed as its access letter presses it: a
// check box takes the focus too.
bool clavier_controles::presser_la_lettre(const QKeyEvent& touche) const {
    QAbstractButton* cible = bouton_de_la_lettre(touche);
    if (cible == nullptr) return false;
    if (qobject_cast<QCheckBox*>(cible) != nullptr) cible->setFocus(Qt::ShortcutFocusReason);
    cible->click();
    return true;
}

bool clavier_controles::touche_sur_bouton(QPushButton& bouton, const QKeyEvent& touche) const {
    switch (touche.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (touche.modifiers() & Qt::ShiftModifier) return false;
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
    return presser_la_lettre(touche);
}

bool clavier_controles::touche_dans_champ(QLineEdit& champ, const QKeyEvent& touche) const {
    // With Shift held the caret extends the selection instead of dropping it.
    const bool selection = touche.modifiers() & Qt::ShiftModifier;
    switch (touche.key()) {
        case Qt::Key_Up:
            champ.cursorBackward(selection);
            return true;
        case Qt::Key_Down:
            champ.cursorForward(selection);
            return true;
        default:
            return false;
    }
}

// The button or check box whose access letter ("&C" in its text) is the key's letter, upper or
// lower case.
QAbstractButton* clavier_controles::bouton_de_la_lettre(const QKeyEvent& touche) const {
    const QKeySequence avec_alt(QKeyCombination(Qt::AltModifier, Qt::Key(touche.key())));
    for (QWidget* controle : ordre_tabulation_) {
        auto* bouton = qobject_cast<QAbstractButton*>(controle);
        if (bouton != nullptr && bouton->isEnabled() &&
            QKeySequence::mnemonic(bouton->text()) == avec_alt)
            return bouton;
    }
    return nullptr;
}

// Moves the focus `pas` places along the tab order, going round at either end.
void clavier_controles::deplacer_focus(QWidget& depart, int pas) const {
    const qsizetype nombre = ordre_tabulation_.size();
    const qsizetype position = ordre_tabulation_.indexOf(&depart);
    if (position < 0) return;
    // Tries each other place at most once, so the focus stays put when no other control can take
    // it.
    for (qsizetype essai = 1; essai < nombre; ++essai) {
        // In C++ the remainder keeps the sign, so nombre is added before the second one: with 5
        // controls, one step back from 0 gives -1, then 4.
        QWidget* suivant = ordre_tabulation_[((position + pas * essai) % nombre + nombre) % nombre];
        if (suivant->isEnabled() && suivant->isVisible()) {
            suivant->setFocus(pas > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

}  // namespace trelvix
