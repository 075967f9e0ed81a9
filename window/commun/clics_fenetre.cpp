/*
 * Carries out the window's clicks through the actions each window supplies. Choosing a file first
 * clears its flag and the status line, then runs the dialog, then stores and shows the name kept.
 * Exporting reads the same selection, so it sees the latest choices.
 */
#include "clics_fenetre.h"

#include "conversion_fenetre.h"
#include "dossier_depart.h"
#include "selection_fenetre.h"
#include "textes_fenetre.h"

namespace trelvix {

void clics_fenetre::PCX5Click() {
    oublier_choix(choix_fichier::trace);
    garder_choix(choix_fichier::trace,
                 executer_dialogue(choix_fichier::trace, dossier_fixe_PCX5, titre_PCX5));
}

void clics_fenetre::IGN_RandoClick() {
    oublier_choix(choix_fichier::itineraire);
    garder_choix(choix_fichier::itineraire,
                 executer_dialogue(choix_fichier::itineraire, dossier_fixe_IGN, titre_IGN));
}

void clics_fenetre::ExporterClick() {
    convertir_depuis_fenetre(selection_,
                             [this](std::string_view statut) { montrer_statut(statut); });
}

// The dialog is told of the track first, so that its kept name and the selection agree.
void clics_fenetre::choisir_trace(const std::string& chemin) {
    oublier_choix(choix_fichier::trace);
    garder_nom_trace(chemin);
    garder_choix(choix_fichier::trace, chemin);
}

// Only the flag is cleared: the old path stays in the selection while the dialog is open.
void clics_fenetre::oublier_choix(choix_fichier choix) {
    (choix == choix_fichier::trace ? selection_.choisi_PCX5 : selection_.choisi_IGN) = false;
    montrer_statut("");
}

// What the dialog keeps, accepted or cancelled, is the choice.
void clics_fenetre::garder_choix(choix_fichier choix, std::string_view nom_garde) {
    if (choix == choix_fichier::trace) {
        garder_choix_PCX5(selection_, nom_garde);
        montrer_chemin(choix, selection_.chemin_PCX5);
    } else {
        garder_choix_IGN(selection_, nom_garde);
        // Shows the stored path, not `nom_garde`, because storing may have added the suffix.
        montrer_chemin(choix, selection_.chemin_IGN);
    }
}

}  // namespace trelvix
