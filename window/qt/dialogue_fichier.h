#pragma once

#include <QFileDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <string>
#include <string_view>

class QLineEdit;

namespace trelvix {

// One of the window's two file dialogs, kept for the program's life: Qt's own dialog (not the
// desktop's), a single file, no extension added, no question before a file is replaced, the
// file types shown by their labels. An open dialog accepts a name whether it exists or not.
//
// Between openings it keeps the path the user last accepted and the file type chosen with it;
// each opening shows them again. Each opening places the dialog on the monitor of the window
// that owns it.
class dialogue_fichier : public QFileDialog {
    Q_OBJECT

  public:
    // The dialog belongs to `fenetre`, which deletes it. `filtre` gives the file types as
    // labels and patterns alternating, separated by "|".
    dialogue_fichier(QWidget& fenetre, const QString& nom, AcceptMode mode,
                     std::string_view filtre);

    // Shows the dialog modal to the whole program and returns when it is closed, the window
    // that was active before being active again. An accepted path becomes the kept name, with
    // its file type; a cancel changes neither. A path longer than the system accepts is refused
    // with a message while the dialog stays open, so that the person chooses another. True
    // when a path was accepted.
    bool executer();

    // The kept name: the full path last accepted, as the dialog returned it (bytes of the file
    // system's encoding); empty until the first acceptance.
    const std::string& nom_fichier() const { return nom_fichier_; }

    // Keeps `chemin` as if the user had accepted it, with the file type it was kept with.
    void garder_nom(const std::string& chemin) { nom_fichier_ = chemin; }

    // The file type kept with the name, counted from 0 in the list of types.
    int type_garde() const { return type_garde_; }

  protected:
    void showEvent(QShowEvent* evenement) override;
    void done(int resultat) override;

  private:
    QLineEdit* champ_nom() const;  // the name box
    QWidget* fenetre_active() const;
    void montrer_choix_garde();
    bool garder_choix();
    int type_choisi() const;

    std::string nom_fichier_;
    int type_garde_ = 0;  // the file type, counted from 0 in the list of types
};

// Turns a filter written as labels and patterns alternating, separated by "|"
// ("PCX5 txt|*.txt|PCX5 trk|*.trk"; several patterns of one type separated by ";"), into Qt's
// name filters: one "label (patterns)" per type ("PCX5 txt (*.txt)"), in the same order.
QStringList filtres_qt(std::string_view filtre);

// Where a dialog of that size goes on its monitor (the monitor's full area), by the rule both
// windows share (places_ecran.h).
QPoint place_dialogue(const QRect& moniteur, const QSize& dialogue);

}  // namespace trelvix
