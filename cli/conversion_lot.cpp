#include "cli/conversion_lot.h"

#include "cli/conversion_par_trace.h"
#include "cli/conversion_une_trace.h"
#include "cli/dossier_existant.h"
#include "cli/itineraires_ecrits.h"
#include "cli/nom_affichable.h"
#include "cli/nom_sortie.h"
#include "programmes/codes_sortie.h"

namespace trelvix::cli {

namespace {

void afficher_bilan(std::size_t reussis, std::size_t total, std::ostream& erreurs) {
    erreurs << "Fichiers convertis : " << reussis << " sur " << total << ".\n";
}

}  // namespace

int convertir_lot(std::string_view dossier, std::span<const std::string> fichiers,
                  std::ostream& erreurs, bool progression, operations_fichiers& operations,
                  const options_cli& options) {
    // Said once, before any track is read, rather than once per track.
    if (!dossier_existant(std::string(dossier))) {
        erreurs << "Dossier introuvable : " << nom_affichable(dossier) << ".\n";
        return code_echec;
    }
    itineraires_ecrits ecrits;
    std::size_t reussis = 0;
    for (std::size_t k = 0; k < fichiers.size(); ++k) {
        const std::string& entree = fichiers[k];
        if (progression && !options.silencieux)
            erreurs << '[' << k + 1 << '/' << fichiers.size() << "] " << nom_affichable(entree)
                    << '\n';
        std::string sortie =
            chemin_dans_dossier(dossier, nom_sortie(entree, options.format == format_sortie::gpx
                                                                ? extension_gpx
                                                                : extension_itineraire));
        const std::string nom = nom_affichable(entree);
        // Each track's itinéraire is checked against `ecrits`, and kept there, by its own name.
        if (options.par_trace) {
            if (convertir_par_trace_cli(entree, sortie, operations, nom, nom + " : ",
                                        texte_statut::tu, erreurs, options, true,
                                        &ecrits) == code_reussite)
                ++reussis;
            continue;
        }
        // Whatever the names, the file system says whether this itinéraire is one already
        // written.
        if (const std::string* premier = ecrits.auteur(operations.identifier(sortie))) {
            erreurs << nom_affichable(entree) << " : non converti, sa sortie "
                    << nom_affichable(sortie) << " est déjà celle de " << nom_affichable(*premier)
                    << ".\n";
            continue;
        }
        // Each file's "Conversion terminée" would only repeat itself: the count says it.
        if (convertir_une_trace(entree, sortie, operations, nom, nom + " : ", texte_statut::tu,
                                erreurs, options) != code_reussite)
            continue;
        ++reussis;
        if (auto itineraire = operations.identifier(sortie)) ecrits.retenir(*itineraire, entree);
    }
    if (!options.silencieux || reussis != fichiers.size())
        afficher_bilan(reussis, fichiers.size(), erreurs);
    return reussis == fichiers.size() ? code_reussite : code_echec;
}

}  // namespace trelvix::cli
