#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "conversion/etat_selection.h"
#include "window/commun/clics_fenetre.h"
#include "window/win32/dialogue_fichier_windows.h"

namespace trelvix {

// The program's one window, Form1, drawn by Windows itself: three buttons down the left for
// the track, the itinéraire and the conversion, the two chosen paths, the status line, the
// maker's link, and the buttons to quit and for help. Its controls never move; the places and
// sizes are those of a screen at 96 dots per inch, scaled to the monitor's. What its buttons
// for the files do is shared with the Linux window (clics_fenetre.h).
class TForm1 : public clics_fenetre {
  public:
    // Creates the window, still hidden; it works on `selection`, which outlives it.
    TForm1(etat_selection& selection, HINSTANCE instance);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND fenetre() const { return fenetre_; }

    // Handles the window's keyboard before the message is dispatched (tab order, arrows,
    // Enter on a button, access letters); true when the message needs nothing more.
    bool traiter_clavier(MSG& message);

    void quitterClick();
    void PelvoraClick();
    void PelvoraEnter();
    void PelvoraLeave();
    void aideClick();

  private:
    static LRESULT CALLBACK procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK procedure_Pelvora(HWND etiquette, UINT message, WPARAM w, LPARAM l,
                                              UINT_PTR, DWORD_PTR donnees);
    LRESULT traiter(UINT message, WPARAM w, LPARAM l);
    void commande(int identifiant);
    void creer_controles(HINSTANCE instance);
    void poser_polices();
    void placer_controles();
    void ajuster_defilement();
    void defiler(int barre, WORD action);
    void ajuster_etiquette(HWND etiquette, HFONT police);
    void montrer_erreur(const std::string& texte);
    void montrer_statut(std::string_view statut) override;
    bool tient_dans_statut(std::string_view statut) const override;
    std::optional<std::string> executer_dialogue(choix_fichier choix, std::string_view dossier_fixe,
                                                 std::string_view titre) override;
    void garder_nom(choix_fichier choix, const std::string& chemin) override;
    void montrer_chemin(choix_fichier choix, const std::string& chemin) override;
    void poser_curseur_application(HCURSOR curseur);
    void oter_bouton_par_defaut();
    int echelle(int pixels) const;

    HWND fenetre_ = nullptr;

    HWND PCX5 = nullptr;
    dialogue_fichier OpenDialog1;
    HWND IGN_Rando = nullptr;
    HWND Exporter = nullptr;
    dialogue_fichier SaveDialog1;
    HWND Pelvora = nullptr;
    HWND termine = nullptr;
    HWND choix_IGN = nullptr;
    HWND choix_PCX5 = nullptr;
    HWND quitter = nullptr;
    HWND aide = nullptr;

    UINT points_par_pouce_ = USER_DEFAULT_SCREEN_DPI;
    HFONT police_ = nullptr;
    HFONT police_Pelvora_ = nullptr;  // the link's own font
    HFONT police_champs_ = nullptr;   // the path fields', linked to others for any script
    COLORREF couleur_Pelvora_;
    HCURSOR curseur_application_ = nullptr;  // wins over every control's own while set
    bool souris_suivie_ = false;             // Windows is asked to tell when the mouse leaves
    HWND focus_garde_ = nullptr;             // the control to give the focus back to
    int decalage_x_ = 0;                     // how far the window is scrolled
    int decalage_y_ = 0;
};

}  // namespace trelvix
