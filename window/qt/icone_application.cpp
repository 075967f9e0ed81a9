#include "window/qt/icone_application.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QWidget>
#include <QWindow>

namespace trelvix {

namespace {

QIcon icone_application() {
    QIcon icone;
    for (int taille : {16, 32, 48})
        icone.addFile(QString(":/icones/trelvix_%1.png").arg(taille), QSize(taille, taille));
    return icone;
}

// Waits for the first exposure of a window, which Qt answers by drawing it at once; the icon
// is set in the next turn of the event loop, after that drawing.
class attente_premier_dessin : public QObject {
  public:
    explicit attente_premier_dessin(QWindow& fenetre) : QObject(&fenetre) {
        fenetre.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Expose) {
            objet->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(icone_application());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void poser_icone_apres_premier_dessin(QWidget& fenetre) {
    if (QWindow* fenetre_native = fenetre.windowHandle()) {
        new attente_premier_dessin(*fenetre_native);  // owned by the window, gone once done
    } else {
        QApplication::setWindowIcon(icone_application());
    }
}

}  // namespace trelvix
