#pragma once

#include <QWidget>

#include "window/commun/apercu.h"

namespace trelvix {

// The drawing of the preview (apercu.h) painted with QPainter, as it is, on a white ground:
// the window only paints what the preview worked out.
class vue_apercu : public QWidget {
    Q_OBJECT

  public:
    explicit vue_apercu(QWidget* parent);

    void montrer(dessin_apercu dessin);
    const dessin_apercu& dessin() const { return dessin_; }

  protected:
    void paintEvent(QPaintEvent* evenement) override;

  private:
    dessin_apercu dessin_;
};

}  // namespace trelvix
