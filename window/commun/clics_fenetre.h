#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/etat_selection.h"

namespace trelvix {

// The two files a window has the user choose, each with its dialog and its path field.
enum class choix_fichier { trace, itineraire };

// What both windows do when their buttons are clicked, whatever draws them: the steps and
// their order are written here once; each window gives its own way to show the status line and
// measure it, to run a file dialog, and to show a chosen path.
//
// A track chosen (its dialog, a drop, the command line) proposes its itinéraire
// (itineraire_propose.h), chosen as the save dialog would choose it, unless the user has named
// an itinéraire in the save dialog since the last conversion: that name is used once before
// any proposal replaces it. A conversion uses it whether it succeeds or fails; an Exporter
// that finds a choice missing does not.
class clics_fenetre {
  public:
    // "Choisir le fichier PCX5" and "Déterminer le fichier IGN Rando": the status line emptied,
    // the dialog runs; a name accepted there is the choice, shown in the path field; a cancel
    // leaves the choice and the field as they were.
    void PCX5Click();
    void IGN_RandoClick();
    // "Exporter le fichier IGN Rando": the status line emptied, then the conversion, its status
    // texts on the status line.
    void ExporterClick();

    // Chooses the track `chemin` (a full path) as the open dialog does when it is accepted:
    // a track dropped on the window, or named on the command line. The dialog keeps it too:
    // its next opening shows it.
    void choisir_trace(const std::string& chemin);

  protected:
    // The window works on `selection`, which outlives it.
    explicit clics_fenetre(etat_selection& selection) : selection_(selection) {}
    ~clics_fenetre() = default;

    // The window's own actions.
    virtual void montrer_statut(std::string_view statut) = 0;
    // Whether `statut` fits in the status line's room, measured as the window draws it.
    virtual bool tient_dans_statut(std::string_view statut) const = 0;
    // Runs the dialog of `choix` until it is closed, titled `titre`, in the folder the window
    // starts it in for the fixed folder `dossier_fixe` (dossier_depart.h), showing the name it
    // keeps. Returns the full path accepted, now the name it keeps; nothing when it was
    // cancelled or failed.
    virtual std::optional<std::string> executer_dialogue(choix_fichier choix,
                                                         std::string_view dossier_fixe,
                                                         std::string_view titre) = 0;
    // The type the save dialog was last accepted with, counted from 0 in filtre_IGN's list:
    // 0 the itinéraire, 1 GPX.
    virtual std::size_t type_itineraire() const { return 0; }
    // Has the dialog of `choix` keep `chemin` as if the user had accepted it.
    virtual void garder_nom(choix_fichier choix, const std::string& chemin) = 0;
    // Shows `chemin` in the path field of `choix`.
    virtual void montrer_chemin(choix_fichier choix, const std::string& chemin) = 0;
    // A track has just been chosen (its path in selection()): the window shows its preview.
    virtual void trace_choisie() {}

    const etat_selection& selection() const { return selection_; }

  private:
    // The status line shows `statut` cut to its room.
    void afficher_statut(std::string_view statut);
    void prendre_itineraire(const std::string& chemin,
                            format_sortie format = format_sortie::itineraire);

    etat_selection& selection_;
    // The user has named an itinéraire in the save dialog since the last conversion.
    bool itineraire_nomme_ = false;
};

}  // namespace trelvix
