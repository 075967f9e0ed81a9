#include "conversion_simple.h"

#include "bilan_cli.h"
#include "codes_sortie.h"
#include "convertir.h"
#include "fichiers/erreur_es.h"
#include "messages.h"
#include "nom_affichable.h"

namespace trelvix::cli {

int convertir_simple(const std::string& entree, const std::string& sortie, std::ostream& erreurs,
                     operations_flux_standard::flux_fermes fermes) {
    etat_selection selection{
        .chemin_PCX5 = entree, .choisi_PCX5 = true, .chemin_IGN = sortie, .choisi_IGN = true};
    operations_flux_standard operations(fermes);
    // The status text is set before the files are closed, and closing can still fail: it is
    // shown once the run has ended well, so a failure is never preceded by it.
    std::string statut;
    bilan_lecture bilan;
    try {
        convertir(
            selection, [&](std::string_view texte) { statut = texte; }, operations, &bilan);
    } catch (const erreur_es& erreur) {
        erreurs << message_erreur(erreur.numero()) << '\n';
        return code_echec;
    }
    afficher_bilan_lecture(nom_trace(entree), bilan, "", erreurs);
    erreurs << statut << '\n';
    return code_reussite;
}

}  // namespace trelvix::cli
