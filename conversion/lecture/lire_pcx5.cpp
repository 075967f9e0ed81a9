#include "conversion/lecture/lire_pcx5.h"

#include <cstdint>

#include "conversion/lecture/details_etape.h"
#include "conversion/lecture/lecture_positions.h"
#include "conversion/lecture/lecture_rapide.h"
#include "conversion/lecture/routes_en_attente.h"

namespace trelvix {

namespace {

// One reading of a PCX5 track: its lines one after the other, the common track points a
// block at a time.
class lecteur_pcx5 {
  public:
    lecteur_pcx5(fichier_entree& entree, destination_etapes& destination, bilan_lecture* bilan,
                 options_lecture options)
        : entree_(entree), destination_(destination), bilan_(bilan), options_(options) {}

    void lire() {
        do {
            std::string_view ligne;
            bool essayee = false;  // the fast readings have already looked at the line
            if (!ligne_suivante(ligne, essayee)) continue;
            ++numero_ligne_;
            if (!ligne.empty()) lire_ligne(ligne, essayee);
        } while (!entree_.a_la_fin());
        if (!points_vus_) routes_.rejouer(destination_, entree_.octets_lus());
        if (bilan_) {
            bilan_->nb_etapes = destination_.nb_etapes();
            bilan_->sans_proj = lecture_.geodesie_manquante();
        }
    }

  private:
    // The next line to read by the rules: first the common track points waiting in the
    // input's block, read and handed over together; then the line they stopped at, already cut
    // (`essayee`), or the input's next one. False when the block's lines were all taken. A
    // reading that takes each step's details goes line by line: the lots keep no line.
    bool ligne_suivante(std::string_view& ligne, bool& essayee) {
        if (lecture_.calculees_sans_decalage() && !options_.details) {
            lot_.nombre = 0;
            const std::size_t octets = lire_lot_rapide(
                entree_.octets_en_attente(), entree_.octets_lus(), lecture_.systeme(), lot_, ligne);
            entree_.passer(octets);
            if (lot_.nombre > 0) {
                destination_.garder_lot(lot_);
                numero_ligne_ += static_cast<std::int64_t>(lot_.nombre);
                points_vus();
            }
            essayee = ligne.data() != nullptr;
            if (essayee) return true;
            if (lot_.nombre > 0) return false;
        }
        ligne = entree_.lire_ligne();
        return true;
    }

    void lire_ligne(std::string_view ligne, bool essayee) {
        switch (ligne[0]) {
            case 'T':
                lire_point(ligne, essayee);
                break;
            case 'R':
                route_commencee_ = true;
                break;
            case 'W':
                if (route_commencee_ && !points_vus_) {
                    Etape etape;
                    if (lecture_.lire_route(ligne, etape)) routes_.ajouter(etape);
                }
                break;
            default:
                lecture_.lire_reglage(ligne, numero_ligne_, bilan_);
        }
    }

    // A track point: the common layouts first, by their shape, unless they have already
    // looked at it; every other line by the rules.
    void lire_point(std::string_view ligne, bool essayee) {
        Etape& cellule = destination_.preparer();
        if (!essayee && lecture_.calculees_sans_decalage() &&
            lire_trace_rapide(ligne, lecture_.systeme(), cellule)) {
            if (options_.details) lire_details_pcx5(ligne, cellule);
            garder(cellule);
            return;
        }
        reconnaissance lue = lecture_.lire_trace(ligne, cellule);
        if (options_.details) lire_details_pcx5(ligne, cellule);
        // Only a report needs to know whether a lettered line is exactly of its layout.
        if (bilan_ &&
            (lue == reconnaissance::non_reconnue ||
             (lue == reconnaissance::lettree && !lecture_.lettree_exacte(ligne, cellule))))
            bilan_->noter_non_reconnue(numero_ligne_);
        garder(cellule);
    }

    void garder(const Etape& cellule) {
        destination_.garder(cellule, entree_.octets_lus());
        points_vus();
    }

    // The routes read before a track point are of no more use.
    void points_vus() {
        points_vus_ = true;
        if (routes_.nb_etapes() > 0) routes_.oublier();
    }

    fichier_entree& entree_;
    destination_etapes& destination_;
    bilan_lecture* bilan_;
    options_lecture options_;
    lecture_positions lecture_;
    routes_en_attente routes_;  // used only when the file has no track point
    lot_etapes lot_;
    bool route_commencee_ = false;
    bool points_vus_ = false;
    std::int64_t numero_ligne_ = 0;
};

}  // namespace

void lire_PCX5(fichier_entree& entree, destination_etapes& destination, bilan_lecture* bilan,
               options_lecture options) {
    lecteur_pcx5(entree, destination, bilan, options).lire();
}

}  // namespace trelvix
