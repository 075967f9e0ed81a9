#include "window/commun/clics_fenetre.h"

#include "window/commun/conventions_fenetre.h"
#include "window/commun/conversion_fenetre.h"
#include "window/commun/dossier_depart.h"
#include "window/commun/itineraire_propose.h"
#include "window/commun/selection_fenetre.h"
#include "window/commun/statut_ajuste.h"
#include "window/commun/textes_fenetre.h"

namespace trelvix {

void clics_fenetre::PCX5Click() {
    afficher_statut("");
    const std::optional<std::string> accepte =
        executer_dialogue(choix_fichier::trace, dossier_fixe_PCX5, titre_PCX5);
    if (accepte)
        choisir_trace(*accepte);
    else
        montrer_chemin(choix_fichier::trace, selection_.chemin_PCX5);
}

void clics_fenetre::IGN_RandoClick() {
    afficher_statut("");
    const std::optional<std::string> accepte =
        executer_dialogue(choix_fichier::itineraire, dossier_fixe_IGN, titre_IGN);
    if (!accepte) {
        montrer_chemin(choix_fichier::itineraire, selection_.chemin_IGN);
        return;
    }
    itineraire_nomme_ = true;
    prendre_itineraire(*accepte,
                       type_itineraire() == 1 ? format_sortie::gpx : format_sortie::itineraire);
}

void clics_fenetre::ExporterClick() {
    afficher_statut("");
    // Run with both files, successful or not, the conversion has used the name given.
    if (selection_.choisi_PCX5 && selection_.choisi_IGN) itineraire_nomme_ = false;
    convertir_depuis_fenetre(
        selection_, [this](std::string_view statut) { afficher_statut(statut); },
        [this](std::string_view statut) { return tient_dans_statut(statut); });
}

void clics_fenetre::choisir_trace(const std::string& chemin) {
    afficher_statut("");
    garder_nom(choix_fichier::trace, chemin);
    garder_choix_PCX5(selection_, chemin);
    montrer_chemin(choix_fichier::trace, selection_.chemin_PCX5);
    if (!itineraire_nomme_) {
        const std::string propose =
            itineraire_propose(chemin, conventions_fenetre::separateurs_chemin);
        garder_nom(choix_fichier::itineraire, propose);
        prendre_itineraire(propose);
    }
    trace_choisie();
}

void clics_fenetre::prendre_itineraire(const std::string& chemin, format_sortie format) {
    garder_choix_IGN(selection_, chemin, format);
    montrer_chemin(choix_fichier::itineraire, selection_.chemin_IGN);
}

void clics_fenetre::afficher_statut(std::string_view statut) {
    montrer_statut(
        statut_ajuste(statut, [this](std::string_view texte) { return tient_dans_statut(texte); }));
}

}  // namespace trelvix
