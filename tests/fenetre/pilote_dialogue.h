#pragma once

#include <QFileDialog>
#include <QString>
#include <QTimer>
#include <functional>

namespace trelvix::essais {

// Runs `geste` on the file dialog as soon as one is open and modal: arm it, then press the
// button that opens the dialog. Gives up after a few seconds.
void quand_dialogue_ouvert(std::function<void(QFileDialog&)> geste);

// What a person does in an open file dialog.
void taper_nom_et_entree(QFileDialog& dialogue, const QString& nom);  // replaces the name box
void annuler_par_echap(QFileDialog& dialogue);
void choisir_type_suivant(QFileDialog& dialogue);  // Down in the file type box

// The dialog's name box and file type box.
QString nom_affiche(QFileDialog& dialogue);
QStringList types_affiches(QFileDialog& dialogue);
QString type_affiche(QFileDialog& dialogue);

// While it lives, every file dialog that opens is cancelled at once.
class annuleur_dialogues {
  public:
    annuleur_dialogues();

  private:
    QTimer minuteur_;
};

}  // namespace trelvix::essais
