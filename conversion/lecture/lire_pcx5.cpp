#include "conversion/lecture/lire_pcx5.h"

#include <cstdint>
#include <optional>
#include <string>

#include "conversion/etapes/position_decimale.h"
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
            if (points_vus_) bilan_->nb_routes_ecartees = nb_routes_;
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
                if (trace_ != 1)
                    for (std::size_t k = 0; k < lot_.nombre; ++k) lot_.cellules[k].trace = trace_;
                destination_.garder_lot(lot_);
                etapes_dans_trace_ = true;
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
                ++nb_routes_;
                if (route_ < UINT16_MAX) ++route_;
                break;
            case 'W':
                if (!route_commencee_ && bilan_) ++bilan_->nb_points_de_passage;
                if (route_commencee_ && !points_vus_) {
                    Etape etape;
                    etape.route = route_;
                    if (lecture_.lire_route(ligne, etape)) routes_.ajouter(etape);
                } else if (!route_commencee_ && options_.points_de_passage) {
                    lire_point_de_passage(ligne);
                }
                break;
            case 'H':
                if (auto nom = nom_trace_pcx5(ligne)) nouvelle_trace(*nom);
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
            if (options_.details) lire_details(ligne, cellule);
            cellule.trace = trace_;
            garder(cellule);
            return;
        }
        reconnaissance lue = lecture_.lire_trace(ligne, cellule);
        if (options_.details) lire_details(ligne, cellule);
        cellule.trace = trace_;
        position_decimale decimale;
        if (bilan_ && options_.points_de_passage && !lire_position_decimale(cellule, decimale))
            bilan_->noter_point_ignore(numero_ligne_);
        // Only a report needs to know whether a lettered line is exactly of its layout.
        else if (bilan_ &&
                 (lue == reconnaissance::non_reconnue ||
                  (lue == reconnaissance::lettree && !lecture_.lettree_exacte(ligne, cellule))))
            bilan_->noter_non_reconnue(numero_ligne_);
        garder(cellule);
    }

    void garder(const Etape& cellule) {
        destination_.garder(cellule, entree_.octets_lus());
        etapes_dans_trace_ = true;
        points_vus();
    }

    // A line's altitude and time; its track mark, when it changes after steps, starts the
    // next track.
    void lire_details(std::string_view ligne, Etape& cellule) {
        const std::optional<std::string_view> marque = lire_details_pcx5(ligne, cellule);
        if (!marque || (marque_ && *marque == *marque_)) return;
        if (marque_) nouvelle_trace({});
        marque_.emplace(*marque);
    }

    // An "H  TN" line, or a new track mark: the steps after it are of the next track, unless
    // none came since the last one.
    void nouvelle_trace(std::string_view nom) {
        if (etapes_dans_trace_ && trace_ < UINT16_MAX) ++trace_;
        etapes_dans_trace_ = false;
        if (bilan_ && !nom.empty()) bilan_->noter_nom_trace(trace_, nom);
    }

    // A waypoint: its position as a route's, its name before it ("W  CASCI1 +43.65...", "W
    // bei D 22959 Lin N53 38.6112 ..."), its altitude and time as a track point's, and in
    // PCX5's own layout the description column as its comment.
    void lire_point_de_passage(std::string_view ligne) {
        constexpr std::size_t debut_nom = 1;
        constexpr std::size_t debut_description = 60;
        constexpr std::size_t largeur_description = 40;
        point_de_passage point;
        std::size_t debut_position = 0;
        if (!lecture_.lire_route(ligne, point.position, &debut_position)) return;
        lire_details_pcx5(ligne, point.position);
        point.nom = sans_blancs(ligne.substr(debut_nom, debut_position - debut_nom));
        if (debut_position == 9 && ligne.size() > debut_description &&
            ligne[debut_description - 1] == ' ')
            point.commentaire = sans_blancs(ligne.substr(debut_description, largeur_description));
        destination_.garder_point_de_passage(point);
    }

    static std::string_view sans_blancs(std::string_view texte) {
        while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t'))
            texte.remove_prefix(1);
        while (!texte.empty() &&
               (texte.back() == ' ' || texte.back() == '\t' || texte.back() == '\r'))
            texte.remove_suffix(1);
        return texte.substr(0, point_de_passage::longueur_texte_max);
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
    std::uint16_t trace_ = 1;            // the track of the steps read now
    bool etapes_dans_trace_ = false;     // steps of that track were read
    std::optional<std::string> marque_;  // the last track mark, G7ToWin's ";track 1"
    bool route_commencee_ = false;
    std::int64_t nb_routes_ = 0;  // the "R" lines read
    std::uint16_t route_ = 0;     // the routes begun so far
    bool points_vus_ = false;
    std::int64_t numero_ligne_ = 0;
};

}  // namespace

void lire_PCX5(fichier_entree& entree, destination_etapes& destination, bilan_lecture* bilan,
               options_lecture options) {
    lecteur_pcx5(entree, destination, bilan, options).lire();
}

}  // namespace trelvix
