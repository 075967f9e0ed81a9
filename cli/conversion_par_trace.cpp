#include "cli/conversion_par_trace.h"

#include <optional>
#include <vector>

#include "cli/bilan_cli.h"
#include "cli/conventions_systeme.h"
#include "cli/message_cli.h"
#include "cli/nom_affichable.h"
#include "cli/nom_sortie.h"
#include "cli/suffixes_traces.h"
#include "conversion/bilan/bilan_trace.h"
#include "conversion/bilan/texte_bilan.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/dossier_et_nom.h"
#include "conversion/fichiers/fichier_en_cause.h"
#include "conversion/itineraires_par_trace.h"
#include "programmes/codes_sortie.h"
#include "programmes/extension_itineraire.h"

namespace trelvix::cli {

namespace {

// What the run has written so far, and what it has to say of it.
struct suivi_par_trace {
    std::vector<std::string> chemins;  // the itinéraires written, in order
    std::vector<std::string> bilans;   // their summary lines
    std::size_t attendus = 1;          // the itinéraires to write
    std::string deja_ecrit;            // the batch's message when one is the batch's already
};

// An itinéraire as the lines name it: its name in its folder, which is the output's.
std::string nom_itineraire(std::string_view chemin) {
    return nom_affichable(chemin.substr(debut_du_nom(chemin, conventions_systeme.separateurs)));
}

// "trace.gpx : 2 itinéraires écrits : a-1.rdn, a-2.rdn"
std::string liste_ecrits(std::string_view nom, const std::vector<std::string>& chemins,
                         std::string_view debut) {
    std::string ligne = std::string(nom) + " : " + std::string(debut);
    for (std::size_t k = 0; k < chemins.size(); ++k)
        ligne += (k == 0 ? "" : ", ") + nom_itineraire(chemins[k]);
    return ligne;
}

// What the files written are called: "itinéraire", or "fichier GPX".
struct mots_fichiers {
    std::string_view un, plusieurs;
};

mots_fichiers mots_du_format(format_sortie format) {
    if (format == format_sortie::gpx) return {"fichier GPX", "fichiers GPX"};
    return {"itinéraire", "itinéraires"};
}

std::string pluriel(std::size_t n, mots_fichiers mots) {
    return std::to_string(n) + ' ' + std::string(n > 1 ? mots.plusieurs : mots.un);
}

void dire_echec(std::string_view nom, const suivi_par_trace& suivi, mots_fichiers mots,
                std::ostream& erreurs) {
    if (suivi.chemins.empty()) return;
    erreurs << liste_ecrits(nom, suivi.chemins,
                            pluriel(suivi.chemins.size(), mots) + " sur " +
                                std::to_string(suivi.attendus) + " écrit" +
                                (suivi.chemins.size() > 1 ? "s" : "") + " avant l'échec : ")
            << '\n';
    for (const std::string& ligne : suivi.bilans) erreurs << ligne << '\n';
}

}  // namespace

int convertir_par_trace_cli(const std::string& entree, const std::string& sortie,
                            operations_fichiers& operations, std::string_view nom,
                            std::string_view prefixe, texte_statut statut, std::ostream& erreurs,
                            const options_cli& options, bool par_noms, itineraires_ecrits* ecrits) {
    etat_selection selection = selection_de_la_commande(entree, sortie, options);
    const mots_fichiers mots = mots_du_format(selection.format);
    const std::string_view extension =
        selection.format == format_sortie::gpx ? extension_gpx : extension_itineraire;
    std::string texte;
    bilan_lecture bilan;
    fichier_en_cause suivies(operations, entree);
    std::optional<amincissement> aminci = amincissement_demande(options);
    suivi_par_trace suivi;
    demande_par_trace demande;
    demande.aminci = aminci ? &*aminci : nullptr;
    demande.sans_proj = aminci ? &aminci->sans_proj : nullptr;
    if (options.bilan) demande.seuil = options.seuil;
    demande.nommer = [&](std::span<const std::string_view> noms) {
        // A file of one track, or none, keeps the plain name, as without the option.
        std::optional<std::vector<std::string>> chemins(std::in_place);
        if (noms.size() < 2) chemins->push_back(sortie);
        for (const std::string& suffixe :
             noms.size() < 2 ? std::vector<std::string>() : suffixes_traces(noms, par_noms))
            chemins->push_back(nom_avec_suffixe(sortie, suffixe, extension));
        suivi.attendus = chemins->size();
        for (const std::string& chemin : *chemins) {
            const std::string* premier =
                ecrits ? ecrits->auteur(operations.identifier(chemin)) : nullptr;
            if (!premier) continue;
            suivi.deja_ecrit = nom_affichable(entree) + " : non converti, sa sortie " +
                               nom_affichable(chemin) + " est déjà celle de " +
                               nom_affichable(*premier) + ".";
            return std::optional<std::vector<std::string>>();
        }
        return chemins;
    };
    demande.ecrit = [&](const std::string& chemin, const bilan_trace* resume) {
        suivi.chemins.push_back(chemin);
        if (ecrits)
            if (auto itineraire = operations.identifier(chemin))
                ecrits->retenir(*itineraire, entree);
        // One track alone is told under the track's name, as without the option.
        if (resume)
            suivi.bilans.push_back(texte_bilan(
                chemin == sortie ? std::string(nom) : nom_itineraire(chemin), resume->resultat()));
    };
    try {
        convertir_par_trace(
            selection, [&](std::string_view statut_lu) { texte = statut_lu; }, suivies, &bilan,
            demande);
    } catch (const erreur_es& erreur) {
        erreurs << message_cli(nom_en_cause(suivies, erreur), erreur) << '\n';
        dire_echec(nom, suivi, mots, erreurs);
        return code_echec;
    }
    if (!suivi.deja_ecrit.empty()) {
        erreurs << suivi.deja_ecrit << '\n';
        return code_echec;
    }
    if (!options.silencieux) {
        afficher_bilan_lecture(nom, bilan, prefixe, erreurs);
        afficher_amincissement(nom, aminci, erreurs);
        if (statut == texte_statut::affiche) erreurs << texte << '\n';
        if (suivi.chemins.size() > 1)
            erreurs << liste_ecrits(nom, suivi.chemins,
                                    pluriel(suivi.chemins.size(), mots) + " écrits : ")
                    << '\n';
    }
    for (const std::string& ligne : suivi.bilans) erreurs << ligne << '\n';
    return code_reussite;
}

}  // namespace trelvix::cli
