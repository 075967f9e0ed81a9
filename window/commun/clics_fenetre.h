#pragma once

#include <string>
#include <string_view>

#include "etat_selection.h"

namespace trelvix {

// The two files a window has the user choose, each with its dialog and its path field.
enum class choix_fichier { trace, itineraire };

// What both windows do when their buttons are clicked, whatever draws them: the steps and
// their order are written here once; each window gives its own way to show the status line,
// to run a file dialog, and to show a chosen path.
class clics_fenetre {
  public:
    // "Choisir le fichier PCX5" and "Déterminer le fichier IGN Rando": the choice is forgotten
    // and the status line emptied, the dialog runs, then what it keeps is the choice, shown in
    // the path field.
    void PCX5Click();
    void IGN_RandoClick();
    // "Exporter le fichier IGN Rando": the conversion, its status texts on the status line.
    void ExporterClick();

    // Chooses the track `chemin` (a full path) as the open dialog does when it is accepted:
    // a track dropped on the window, or named on the command line. The dialog keeps it too:
    // its next opening shows it, and a cancel there keeps it.
    void choisir_trace(const std::string& chemin);

  protected:
    // The window works on `selection`, which outlives it.
    explicit clics_fenetre(etat_selection& selection) : selection_(selection) {}
    ~clics_fenetre() = default;

    // The window's own actions.
    virtual void montrer_statut(std::string_view statut) = 0;
    // Runs the dialog of `choix` until it is closed, titled `titre`, in the folder the window
    // starts it in for the fixed folder `dossier_fixe` (dossier_depart.h). Accepted or
    // cancelled, returns the name the dialog keeps: the full path last accepted, empty until
    // then.
    virtual std::string executer_dialogue(choix_fichier choix, std::string_view dossier_fixe,
                                          std::string_view titre) = 0;
    // Has the track's dialog keep `chemin` as if the user had accepted it.
    virtual void garder_nom_trace(const std::string& chemin) = 0;
    // Shows `chemin` in the path field of `choix`.
    virtual void montrer_chemin(choix_fichier choix, const std::string& chemin) = 0;

  private:
    void oublier_choix(choix_fichier choix);
    void garder_choix(choix_fichier choix, std::string_view nom_garde);

    etat_selection& selection_;
};

}  // namespace trelvix
