#pragma once

#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/etat_selection.h"
#include "window/commun/clics_fenetre.h"
#include "window/win32/controles.h"
#include "window/win32/curseur_application.h"
#include "window/win32/defilement.h"
#include "window/win32/dialogue_fichier.h"
#include "window/win32/etiquette_lien.h"
#include "window/win32/vue_apercu.h"

namespace trelvix {

// The program's one window, Form1, drawn by Windows itself: three buttons down the left for
// the track, the itinéraire and the conversion, the two chosen paths, the status line, the
// maker's link, and the buttons to quit and for help; below them the options' row
// (controles_fenetre.h). Its controls never
// move; the places and sizes are those of a screen at 96 dots per inch, scaled to the
// monitor's. What its buttons for the files do is shared with the Linux window
// (clics_fenetre.h).
class TForm1 : public clics_fenetre {
  public:
    // Creates the window, still hidden; it works on `selection`, which outlives it.
    TForm1(etat_selection& selection, HINSTANCE instance);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND fenetre() const { return fenetre_; }

    // Handles the window's keyboard before the message is dispatched (clavier_controles.h);
    // true when the message needs nothing more.
    bool traiter_clavier(MSG& message);

    // Tracks dropped on the window or named on its command line (choisir_traces); a failure
    // is shown in the error box.
    void prendre_traces(const std::vector<std::string>& traces);

    void quitterClick();
    void PelvoraClick();
    void PelvoraEnter();
    void PelvoraLeave();
    void aideClick();

  private:
    static LRESULT CALLBACK procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l);
    void creer_fenetre(HINSTANCE instance);
    LRESULT traiter(UINT message, WPARAM w, LPARAM l);
    LRESULT sur_commande(WPARAM w, LPARAM l);
    LRESULT sur_activation(WPARAM w);
    LRESULT rendre_focus();
    LRESULT sur_couleur_etiquette(WPARAM w, LPARAM l);
    LRESULT sur_curseur(WPARAM w, LPARAM l);
    LRESULT sur_depot(HDROP depot);
    LRESULT sur_resolution(UINT points_par_pouce, const RECT& propose);
    LRESULT ajuster_defilement();
    LRESULT defiler(int barre, WORD action);
    void commande(int identifiant);
    void montrer_erreur(const std::string& texte);
    void montrer_statut(std::string_view statut) override;
    bool tient_dans_statut(std::string_view statut) const override;
    std::optional<std::string> executer_dialogue(choix_fichier choix, std::string_view dossier_fixe,
                                                 std::string_view titre) override;
    std::size_t type_itineraire() const override { return SaveDialog1.type_garde(); }
    void garder_nom(choix_fichier choix, const std::string& chemin) override;
    void montrer_chemin(choix_fichier choix, const std::string& chemin) override;
    void montrer_apercu(const std::optional<apercu>& montre) override;
    void signaler_echec(const erreur_es& echec) override;
    LRESULT peindre();
    options_fenetre options_lues() const override;
    bool demander(std::string_view question) override;
    void informer(std::string_view texte, bool echecs) override;
    LRESULT sur_commande_points(WORD notification);
    LRESULT sur_controle_suivant(WPARAM w, LPARAM l);
    LRESULT sur_fleches_points(WORD action);

    HWND fenetre_ = nullptr;
    // Made once the window is; its messages are its own from then on.
    std::optional<controles_windows> controles_;
    std::optional<etiquette_lien> suivi_Pelvora_;  // the watch of the mouse over the link
    dialogue_fichier OpenDialog1;
    dialogue_fichier SaveDialog1;
    defilement_fenetre defilement_;
    curseur_application curseur_;
    COLORREF couleur_Pelvora_;
    HWND focus_garde_ = nullptr;  // the control to give the focus back to
    // The preview, below the controls while a track is chosen (places_apercu.h).
    std::optional<apercu_windows> apercu_;
};

}  // namespace trelvix
