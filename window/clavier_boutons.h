#pragma once

#include <QList>
#include <QObject>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace trelvix {

// The keys a push button of the window answers, beyond Qt's own (Space, Tab, Alt+letter):
// Enter presses the focused button; a button's access letter alone, in either case, presses
// that button while the focus is on a button; the arrows move the focus through the tab
// order, Right and Down forwards, Left and Up backwards. Watches every button it is given.
class clavier_boutons : public QObject {
    Q_OBJECT

  public:
    clavier_boutons(QList<QPushButton*> boutons, QList<QWidget*> ordre_tabulation, QObject* parent);

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    bool touche_sur_bouton(QPushButton& bouton, const QKeyEvent& touche);
    QPushButton* bouton_de_la_lettre(const QKeyEvent& touche) const;
    void deplacer_focus(QWidget& depart, int pas) const;

    QList<QPushButton*> boutons_;
    QList<QWidget*> ordre_tabulation_;
};

}  // namespace trelvix
