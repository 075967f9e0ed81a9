#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QWidget;

namespace trelvix {

// The keys the window's controls answer beyond Qt's own (Space on a button, Tab, Alt with an
// access letter). On a push button: Enter presses it; a button's or a check box's access
// letter alone, in either case, presses that button or check box, as on a check box; Right and Down
// move the focus forwards through the tab order, Left and Up backwards, going round. In an edit
// field: Up and Down move the caret like Left and Right, as the arrows do there.
class clavier_controles : public QObject {
    Q_OBJECT

  public:
    // Watches every control of `ordre_tabulation`, the window's controls in tab order.
    clavier_controles(QList<QWidget*> ordre_tabulation, QObject* parent);

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    bool touche_sur_bouton(QPushButton& bouton, const QKeyEvent& touche) const;
    bool touche_dans_champ(QLineEdit& champ, const QKeyEvent& touche) const;
    QAbstractButton* bouton_de_la_lettre(const QKeyEvent& touche) const;
    bool presser_la_lettre(const QKeyEvent& touche) const;
    void deplacer_focus(QWidget& depart, int pas) const;

    QList<QWidget*> ordre_tabulation_;
};

}  // namespace trelvix
