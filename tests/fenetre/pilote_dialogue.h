#pragma once

#include <QFileDialog>
#include <QString>
#include <functional>

namespace trelvix::essais {

// Runs `geste` on the next file dialog that opens, once it is ready for a person: shown, modal
// and active, its folder read, the focus in its name box. Arm it, then press the button that
// opens the dialog. A dialog that is not ready in time, or that the gesture leaves open, fails
// the test and is cancelled, so that the test goes on instead of hanging.
void quand_dialogue_ouvert(std::function<void(QFileDialog&)> geste);

// The same, without waiting for the folder to be read: what a quick person does as soon as the
// dialog has the focus, while the folder's list may still be filled in the background.
void quand_dialogue_actif(std::function<void(QFileDialog&)> geste);

// What a person does in a ready file dialog.
void taper_nom_et_entree(QFileDialog& dialogue, const QString& nom);  // replaces the name box
void annuler_par_echap(QFileDialog& dialogue);
void choisir_type_suivant(QFileDialog& dialogue);  // Down in the file type box

// The dialog's name box and file type box.
QString nom_affiche(QFileDialog& dialogue);
QStringList types_affiches(QFileDialog& dialogue);
QString type_affiche(QFileDialog& dialogue);

// While it lives, every file dialog that opens is cancelled with Escape once it is ready.
class annuleur_dialogues {
  public:
    annuleur_dialogues();
    ~annuleur_dialogues();
    annuleur_dialogues(const annuleur_dialogues&) = delete;
    annuleur_dialogues& operator=(const annuleur_dialogues&) = delete;

  private:
    QObject* guetteur_;  // the application's until this ends
};

}  // namespace trelvix::essais
