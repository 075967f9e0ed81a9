#include "conversion/convertir.h"

#include <new>

#include "conversion/destination_bilan.h"
#include "conversion/ecriture/ecrire_ign.h"
#include "conversion/ecriture/gpx_direct.h"
#include "conversion/ecriture/itineraire_direct.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/etapes/table_etapes.h"
#include "conversion/fichiers/fichier_entree.h"
#include "conversion/fichiers/fichier_sortie.h"
#include "conversion/fichiers/limite_taille_fichier.h"
#include "conversion/itineraire_aminci.h"
#include "conversion/itineraire_remplacable.h"
#include "conversion/lecture/lire_trace.h"
#include "conversion/messages.h"
#include "conversion/sortie_gpx.h"

namespace trelvix {

namespace {

// Reads the track into `destination`, through the summary when one is asked for.
void lire_vers(fichier_entree& entree, destination_etapes& destination, bilan_lecture* bilan,
               bool altitudes, bilan_trace* resume) {
    if (!resume) {
        lire_trace(entree, destination, bilan, {.details = altitudes});
        return;
    }
    destination_bilan avec_resume(destination, *resume);
    lire_trace(entree, avec_resume, bilan, {.details = true});
}

// The itinéraire is written as the track is read, in memory that does not grow with the
// track: the routes of a file without track points are the only steps kept until the end.
void convertir_en_un_passage(fichier_entree& entree, fichier_sortie& sortie,
                             operations_fichiers& operations, bilan_lecture* bilan, bool altitudes,
                             bilan_trace* resume) {
    itineraire_direct itineraire(sortie, operations.taille_entree(entree.poignee()), altitudes);
    lire_vers(entree, itineraire, bilan, altitudes, resume);
    operations.verifier_entree(entree.poignee());
    itineraire.terminer();
}

// An output that is written straight on (standard output, a FIFO, a device) gets the count
// before the steps: the whole track is read first.
void convertir_par_la_table(fichier_entree& entree, fichier_sortie& sortie,
                            operations_fichiers& operations, bilan_lecture* bilan, bool altitudes,
                            bilan_trace* resume) {
    table_etapes table;
    lire_vers(entree, table, bilan, altitudes, resume);
    operations.verifier_entree(entree.poignee());
    ecrire_IGN(sortie, table, altitudes);
}

// The GPX is written as the track is read, whatever the output (gpx_direct.h); it takes every
// detail of the track: altitudes, times, waypoints, the tracks' names from the report.
void convertir_en_gpx(const etat_selection& selection, fichier_entree& entree,
                      fichier_sortie& sortie, operations_fichiers& operations, bilan_lecture& bilan,
                      bilan_trace* resume) {
    gpx_direct gpx(sortie, nom_du_fichier(selection.chemin_PCX5), noms_des_traces(bilan),
                   operations.repositionnable(sortie.poignee()));
    const options_lecture options{.details = true, .points_de_passage = true};
    if (resume) {
        destination_bilan avec_resume(gpx, *resume);
        lire_trace(entree, avec_resume, &bilan, options);
    } else {
        lire_trace(entree, gpx, &bilan, options);
    }
    operations.verifier_entree(entree.poignee());
    gpx.terminer();
}

void convertir_fichiers(const etat_selection& selection, const afficheur_statut& afficher_statut,
                        operations_fichiers& operations, bilan_lecture* bilan, bilan_trace* resume,
                        amincissement* aminci) {
    fichier_entree entree(operations, selection.chemin_PCX5);
    fichier_sortie sortie(operations, selection.chemin_IGN, entree.poignee());
    // Last of the checks made before the track is read: a file that is no itinéraire (a track
    // named by a slip as the itinéraire) is never replaced.
    operations.verifier_remplace(sortie.poignee(), examen_itineraire(selection.chemin_IGN));
    // The tracks' names come through the report: a GPX needs one.
    bilan_lecture bilan_local;
    if (selection.format == format_sortie::gpx && !bilan) bilan = &bilan_local;
    if (aminci)
        convertir_en_amincissant(entree, sortie, operations, bilan, selection, resume, *aminci);
    else if (selection.format == format_sortie::gpx)
        convertir_en_gpx(selection, entree, sortie, operations, *bilan, resume);
    else if (operations.repositionnable(sortie.poignee()))
        convertir_en_un_passage(entree, sortie, operations, bilan, selection.altitudes, resume);
    else
        convertir_par_la_table(entree, sortie, operations, bilan, selection.altitudes, resume);
    // The itinéraire is whole and on the disk before the user is told so.
    sortie.valider();
    afficher_statut(statut_termine);
    entree.fermer();
    sortie.fermer();
}

}  // namespace

void convertir(const etat_selection& selection, const afficheur_statut& afficher_statut,
               operations_fichiers& operations, bilan_lecture* bilan, bilan_trace* resume,
               amincissement* aminci) {
    if (!selection.choisi_IGN || !selection.choisi_PCX5) {
        afficher_statut(statut_choix_manquant);
        return;
    }
    ignorer_depassement_taille();
    try {
        convertir_fichiers(selection, afficher_statut, operations, bilan, resume, aminci);
    } catch (const std::bad_alloc&) {
        throw erreur_es(erreur_memoire);
    }
}

}  // namespace trelvix
