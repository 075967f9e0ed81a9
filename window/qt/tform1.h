#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <string_view>

#include "etat_selection.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class TForm1;
}

namespace trelvix {

class dialogue_fichier;
class etiquette_lien;

// The program's one window, Form1: three buttons down the left for the track, the route file
// and the conversion, the two chosen paths, the status line, the maker's link, and the
// buttons to quit and for help. Its layout is stored in tform1.ui; its controls never move.
class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    // The window works on `selection`, which outlives it.
    explicit TForm1(etat_selection& selection, QWidget* parent = nullptr);
    ~TForm1() override;

    void PCX5Click();
    void ExporterClick();
    void IGN_RandoClick();
    void quitterClick();
    void PelvoraClick();
    void PelvoraEnter();
    void PelvoraLeave();
    void aideClick();

    // Chooses the track `chemin` (a full path) as the open dialog does when it is accepted:
    // a track dropped on the window, or named on the command line.
    void choisir_trace(const std::string& chemin);

  protected:
    void dragEnterEvent(QDragEnterEvent* evenement) override;
    void dragMoveEvent(QDragMoveEvent* evenement) override;
    void dropEvent(QDropEvent* evenement) override;

  private:
    void relier_controles();
    void montrer_statut(std::string_view statut);
    void creer_OpenDialog1();

    std::unique_ptr<Ui::TForm1> formulaire_;

    QPushButton* const PCX5;
    dialogue_fichier* OpenDialog1 = nullptr;  // made at the first click, owned by the window
    QPushButton* const IGN_Rando;
    QPushButton* const Exporter;
    dialogue_fichier* SaveDialog1 = nullptr;  // made at the first click, owned by the window
    etiquette_lien* const Pelvora;
    QLabel* const termine;
    QLineEdit* const choix_IGN;
    QLineEdit* const choix_PCX5;
    QPushButton* const quitter;
    QPushButton* const aide;

    etat_selection& selection_;
};

}  // namespace trelvix
