#include "window/commun/clics_fenetre.h"

#include "window/commun/apercu_selection.h"
#include "window/commun/conventions_fenetre.h"
#include "window/commun/conversion_fenetre.h"
#include "window/commun/conversion_plusieurs.h"
#include "window/commun/dossier_depart.h"
#include "window/commun/echec_gestionnaire.h"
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
        selection_, options(), [this](std::string_view statut) { afficher_statut(statut); },
        [this](std::string_view statut) { return tient_dans_statut(statut); });
}

void clics_fenetre::choisir_trace(const std::string& chemin) {
    afficher_statut("");
    garder_nom(choix_fichier::trace, chemin);
    garder_choix_PCX5(selection_, chemin);
    montrer_chemin(choix_fichier::trace, selection_.chemin_PCX5);
    if (!itineraire_nomme_) {
        const sortie_proposee propose =
            sortie_proposee_pour(chemin, conventions_fenetre::separateurs_chemin);
        garder_nom(choix_fichier::itineraire, propose.chemin);
        prendre_itineraire(propose.chemin, propose.format);
    }
    trace_choisie();
}

void clics_fenetre::choisir_traces(const std::vector<std::string>& chemins) {
    if (chemins.empty()) return;
    if (chemins.size() == 1) {
        choisir_trace(chemins.front());
        return;
    }
    afficher_statut("");
    if (!demander(question_plusieurs(chemins.size()))) return;
    const resultat_plusieurs resultat =
        convertir_plusieurs(chemins, options(), conventions_fenetre::separateurs_chemin);
    informer(texte_resultat(resultat), !resultat.echecs.empty());
    // The last track converted is then the one chosen, and its preview the one shown (one
    // that failed is told in the box already).
    if (!resultat.derniere_convertie.empty()) choisir_trace(resultat.derniere_convertie);
}

void clics_fenetre::actualiser_apercu(const options_apercu& options) {
    options_apercu_ = options;
    montrer_apercu(std::nullopt);
    montrer_apercu(apercu_de_la_selection(selection_, options_apercu_));
}

void clics_fenetre::options_changees() {
    const options_apercu montrees = options_pour_apercu(options());
    if (selection_.choisi_PCX5 && montrees.points != options_apercu_.points) trace_choisie();
}

void clics_fenetre::trace_choisie() {
    if (const std::optional<erreur_es> echec =
            echec_gestionnaire([this] { actualiser_apercu(options_pour_apercu(options())); }))
        signaler_echec(*echec);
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
