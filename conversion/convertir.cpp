#include "convertir.h"

#include <new>

#include "ecrire_ign.h"
#include "erreur_es.h"
#include "fichier_entree.h"
#include "fichier_sortie.h"
#include "lire_pcx5.h"
#include "messages.h"
#include "numeros_erreur.h"
#include "table_etapes.h"

namespace trelvix {

namespace {

void convertir_fichiers(const etat_selection& selection, const afficheur_statut& afficher_statut,
                        operations_fichiers& operations, bilan_lecture* bilan) {
    table_etapes table;
    fichier_entree entree(operations, selection.chemin_PCX5);
    fichier_sortie sortie(operations, selection.chemin_IGN, entree.poignee());
    lire_PCX5(entree, table, bilan);
    operations.verifier_entree(entree.poignee());
    ecrire_IGN(sortie, table);
    // The route is whole and on the disk before the user is told so.
    sortie.valider();
    afficher_statut(statut_termine);
    entree.fermer();
    sortie.fermer();
}

}  // namespace

void convertir(const etat_selection& selection, const afficheur_statut& afficher_statut,
               operations_fichiers& operations, bilan_lecture* bilan) {
    if (!selection.choisi_IGN || !selection.choisi_PCX5) {
        afficher_statut(statut_choix_manquant);
        return;
    }
    try {
        convertir_fichiers(selection, afficher_statut, operations, bilan);
    } catch (const std::bad_alloc&) {
        throw erreur_es(erreur_memoire);
    }
}

}  // namespace trelvix
