#include "cli/conversion_une_trace.h"

#include <optional>

#include "cli/bilan_cli.h"
#include "cli/message_cli.h"
#include "conversion/bilan/bilan_trace.h"
#include "conversion/bilan/texte_bilan.h"
#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/fichier_en_cause.h"
#include "programmes/codes_sortie.h"

namespace trelvix::cli {

int convertir_une_trace(const std::string& entree, const std::string& sortie,
                        operations_fichiers& operations, std::string_view nom,
                        std::string_view prefixe, texte_statut statut, std::ostream& erreurs,
                        const options_cli& options) {
    etat_selection selection = selection_de_la_commande(entree, sortie, options);
    // The status text is set before the files are closed, and closing can still fail: it is
    // shown once the run has ended well, so a failure is never preceded by it.
    std::string texte;
    bilan_lecture bilan;
    fichier_en_cause suivies(operations, entree);
    // Built only when asked: it loads PROJ.
    std::optional<bilan_trace> resume;
    if (options.bilan) resume.emplace(options.seuil);
    std::optional<amincissement> aminci = amincissement_demande(options);
    try {
        convertir(
            selection, [&](std::string_view statut_lu) { texte = statut_lu; }, suivies, &bilan,
            resume ? &*resume : nullptr, aminci ? &*aminci : nullptr);
    } catch (const erreur_es& erreur) {
        erreurs << message_cli(nom_en_cause(suivies, erreur), erreur) << '\n';
        return code_echec;
    }
    if (!options.silencieux) {
        afficher_bilan_lecture(nom, bilan, prefixe, erreurs);
        afficher_amincissement(nom, aminci, erreurs);
        if (statut == texte_statut::affiche) erreurs << texte << '\n';
    }
    // Asked for by name, the summary is printed even with -q, then alone.
    if (resume) erreurs << texte_bilan(nom, resume->resultat()) << '\n';
    return code_reussite;
}

}  // namespace trelvix::cli
