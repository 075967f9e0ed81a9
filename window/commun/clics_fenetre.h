#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/etat_selection.h"
#include "window/commun/apercu.h"
#include "window/commun/calcul_apercu.h"
#include "window/commun/options_fenetre.h"

namespace trelvix {

// The two files a window has the user choose, each with its dialog and its path field.
enum class choix_fichier { trace, itineraire };

// What both windows do when their buttons are clicked, whatever draws them: the steps and
// their order are written here once, and so is what the preview shows when; each window gives
// its own way to show the status line and measure it, to run a file dialog, to show a chosen
// path, to paint the preview and to show the error box.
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
    // "Exporter le fichier IGN Rando": the status line emptied, then the conversion with the
    // options shown, its status texts on the status line.
    void ExporterClick();

    // Chooses the track `chemin` (a full path) as the open dialog does when it is accepted:
    // a track dropped on the window, or named on the command line. The dialog keeps it too:
    // its next opening shows it.
    void choisir_trace(const std::string& chemin);

    // Tracks given at once (full paths): dropped on the window, folders left aside, or named on
    // the command line. One is chosen (choisir_trace). Several: the status line emptied, the
    // question asked once (question_plusieurs), and on yes each converted beside itself with
    // the options shown (conversion_plusieurs.h), then the result told; the choice stays.
    void choisir_traces(const std::vector<std::string>& chemins);

    // The options the row shows now, for what runs with them: Exporter, several tracks, the
    // preview.
    options_fenetre options() const { return options_lues(); }

    // The preview of the chosen track made again with `options` (the itinéraire's options),
    // or taken away when no track is chosen (apercu_de_la_selection). It is taken away first,
    // so that a track that cannot be read leaves none: the failure then leaves as erreur_es.
    void actualiser_apercu(const options_apercu& options);
    // The options' row has changed (the window calls it once a change is made): once a track
    // is chosen, the preview follows the count it is thinned to ("Alléger à" and its count;
    // the altitudes change nothing in it).
    void options_changees();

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
    // Shows `montre` below the controls, the window grown to hold it; with nothing, the
    // preview taken away and the window back to its size without it.
    virtual void montrer_apercu(const std::optional<apercu>& montre) = 0;
    // Shows `echec` in the window's error box, as Exporter's failures are shown.
    virtual void signaler_echec(const erreur_es& echec) = 0;

    const etat_selection& selection() const { return selection_; }

    // What the options' row shows (options_montrees).
    virtual options_fenetre options_lues() const = 0;
    // Asks `question` in a box with the buttons "Oui" and "Non", modal to the window; true
    // for "Oui".
    virtual bool demander(std::string_view question) = 0;
    // Tells `texte` in a box with one button OK, a warning when `echecs`, else for information.
    virtual void informer(std::string_view texte, bool echecs) = 0;

  private:
    // The status line shows `statut` cut to its room.
    void afficher_statut(std::string_view statut);
    void prendre_itineraire(const std::string& chemin,
                            format_sortie format = format_sortie::itineraire);
    // A track has just been chosen: its preview shown with the row's options; one that cannot
    // be read is said in the error box, as Exporter says it, and the choice is kept.
    void trace_choisie();

    etat_selection& selection_;
    // The user has named an itinéraire in the save dialog since the last conversion.
    bool itineraire_nomme_ = false;
    // The options the preview shown was made with.
    options_apercu options_apercu_;
};

}  // namespace trelvix
