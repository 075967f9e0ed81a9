#pragma once

#include <QLabel>

namespace trelvix {

// A label that tells when it is clicked and when the mouse comes over it or leaves it.
class etiquette_lien : public QLabel {
    Q_OBJECT

  public:
    explicit etiquette_lien(QWidget* parent = nullptr);

  signals:
    void clique();
    void survole();
    void quitte();

  protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void enterEvent(QEnterEvent* evenement) override;
    void leaveEvent(QEvent* evenement) override;

  private:
    bool enfonce_ = false;
};

}  // namespace trelvix
