#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/etat_selection.h"
#include "window/commun/apercu.h"
#include "window/commun/clics_fenetre.h"

class QCheckBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace Ui {
class TForm1;
}

namespace trelvix {

class dialogue_fichier;
class etiquette_lien;
class vue_apercu;

// The program's one window, Form1: three buttons down the left for the track, the itinéraire
// and the conversion, the two chosen paths, the status line, the maker's link, and the
// buttons to quit and for help; below them the options' row. Its layout is stored in
// tform1.ui; its controls never move.
// What its buttons for the files do is shared with the Windows window (clics_fenetre.h).
class TForm1 : public QMainWindow, public clics_fenetre {
    Q_OBJECT

  public:
    // The window works on `selection`, which outlives it.
    explicit TForm1(etat_selection& selection, QWidget* parent = nullptr);
    ~TForm1() override;

    // Several tracks named on the command line, converted as a drop of them is, once the
    // event loop runs.
    void convertir_au_demarrage(std::vector<std::string> traces) {
        deposer_plus_tard(std::move(traces));
    }

  protected:
    // A track dropped anywhere on the window is chosen; several are converted once the person
    // agrees (choisir_traces).
    void dragEnterEvent(QDragEnterEvent* evenement) override;
    void dragMoveEvent(QDragMoveEvent* evenement) override;
    void dropEvent(QDropEvent* evenement) override;

  private:
    // The other controls' handlers, whose work is Qt's and the desktop's.
    void quitterClick();
    void PelvoraClick();
    void PelvoraEnter();
    void PelvoraLeave();
    void aideClick();

    void relier_controles();
    void creer_apercu();
    void montrer_apercu(const std::optional<apercu>& montre) override;
    void signaler_echec(const erreur_es& echec) override;
    void montrer_statut(std::string_view statut) override;
    bool tient_dans_statut(std::string_view statut) const override;
    std::optional<std::string> executer_dialogue(choix_fichier choix, std::string_view dossier_fixe,
                                                 std::string_view titre) override;
    std::size_t type_itineraire() const override;
    void garder_nom(choix_fichier choix, const std::string& chemin) override;
    void montrer_chemin(choix_fichier choix, const std::string& chemin) override;
    options_fenetre options_lues() const override;
    bool demander(std::string_view question) override;
    void informer(std::string_view texte, bool echecs) override;
    void preparer_options();
    void deposer_plus_tard(std::vector<std::string> chemins);
    dialogue_fichier& dialogue(choix_fichier choix);

    std::unique_ptr<Ui::TForm1> formulaire_;

    QPushButton* const PCX5;
    dialogue_fichier* OpenDialog1 = nullptr;  // made at the first click, owned by the window
    QPushButton* const IGN_Rando;
    QPushButton* const Exporter;
    dialogue_fichier* SaveDialog1 = nullptr;  // made at the first click, owned by the window
    // The names the dialogs keep while they are not made yet.
    std::string nom_avant_PCX5_;
    std::string nom_avant_IGN_;
    etiquette_lien* const Pelvora;
    QLabel* const termine;
    QLineEdit* const choix_IGN;
    QLineEdit* const choix_PCX5;
    QPushButton* const quitter;
    QPushButton* const aide;
    // The options' row (options_fenetre.h).
    QCheckBox* const altitudes;
    QCheckBox* const alleger;
    QSpinBox* const points;
    QLabel* const points_texte;

    // The preview, below the controls while a track is chosen (places_apercu.h).
    QSize taille_sans_apercu_;
    vue_apercu* dessin = nullptr;
    QLabel* etiquette_resume = nullptr;
    QLineEdit* resume = nullptr;  // the summary's line, to select and copy
    QLabel* non_repris = nullptr;
};

}  // namespace trelvix
