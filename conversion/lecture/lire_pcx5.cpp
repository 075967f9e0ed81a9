#include "lecture/lire_pcx5.h"

#include <cstdint>

#include "ecriture/routes_en_attente.h"
#include "lecture/lecture_positions.h"
#include "lecture/lecture_rapide.h"

namespace trelvix {

namespace {

// Hands a track point over; the routes read before it are of no more use.
void garder_point(destination_etapes& destination, const Etape& cellule,
                  const fichier_entree& entree, routes_en_attente& routes, bool& points_vus) {
    destination.garder(cellule, entree.octets_lus());
    points_vus = true;
    if (routes.nb_etapes() > 0) routes.oublier();
}

// What the fast readings took from the input's block at once.
struct lot_lu {
    std::size_t lignes = 0;    // lines read into steps, handed over
    std::string_view laissee;  // the track-point line they left to the exact rules, if any
};

// The common track-point lines waiting in the input's block, read and handed over together.
lot_lu garder_lot_rapide(fichier_entree& entree, destination_etapes& destination,
                         systeme_coordonnees systeme, lot_etapes& lot) {
    lot_lu lu;
    lot.nombre = 0;
    std::size_t octets =
        lire_lot_rapide(entree.octets_en_attente(), entree.octets_lus(), systeme, lot, lu.laissee);
    entree.passer(octets);
    if (lot.nombre > 0) destination.garder_lot(lot);
    lu.lignes = lot.nombre;
    return lu;
}

}  // namespace

void lire_PCX5(fichier_entree& entree, destination_etapes& destination, bilan_lecture* bilan) {
    lecture_positions lecture;
    routes_en_attente routes;  // used only when the file has no track point
    bool route_commencee = false;
    bool points_vus = false;
    std::int64_t numero_ligne = 0;
    lot_etapes lot;
    do {
        std::string_view ligne;
        bool essayee = false;  // the fast readings have already looked at the line
        if (lecture.calculees_sans_decalage()) {
            lot_lu lu = garder_lot_rapide(entree, destination, lecture.systeme(), lot);
            if (lu.lignes > 0) {
                numero_ligne += static_cast<std::int64_t>(lu.lignes);
                points_vus = true;
                if (routes.nb_etapes() > 0) routes.oublier();
            }
            essayee = lu.laissee.data() != nullptr;
            if (essayee)
                ligne = lu.laissee;
            else if (lu.lignes > 0)
                continue;
        }
        if (!essayee) ligne = entree.lire_ligne();
        ++numero_ligne;
        if (ligne.empty()) continue;
        switch (ligne[0]) {
            case 'T': {
                Etape& cellule = destination.preparer();
                // The common layouts first, by their shape; every other line by the rules.
                if (!essayee && lecture.calculees_sans_decalage() &&
                    lire_trace_rapide(ligne, lecture.systeme(), cellule)) {
                    garder_point(destination, cellule, entree, routes, points_vus);
                    break;
                }
                reconnaissance lue = lecture.lire_trace(ligne, cellule);
                // Only a report needs to know whether a lettered line is exactly of its layout.
                if (bilan &&
                    (lue == reconnaissance::non_reconnue ||
                     (lue == reconnaissance::lettree && !lecture.lettree_exacte(ligne, cellule))))
                    bilan->noter_non_reconnue(numero_ligne);
                garder_point(destination, cellule, entree, routes, points_vus);
                break;
            }
            case 'R':
                route_commencee = true;
                break;
            case 'W':
                if (route_commencee && !points_vus) {
                    Etape etape;
                    if (lecture.lire_route(ligne, etape)) routes.ajouter(etape);
                }
                break;
            default:
                lecture.lire_reglage(ligne, numero_ligne, bilan);
        }
    } while (!entree.a_la_fin());
    if (!points_vus) routes.rejouer(destination, entree.octets_lus());
    if (bilan) {
        bilan->nb_etapes = destination.nb_etapes();
        bilan->sans_proj = lecture.geodesie_manquante();
    }
}

}  // namespace trelvix
