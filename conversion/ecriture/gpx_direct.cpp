#include "conversion/ecriture/gpx_direct.h"

#include <limits>
#include <string>

namespace trelvix {

gpx_direct::gpx_direct(fichier_sortie& sortie, std::string_view nom_fichier, nom_de_trace noms,
                       bool repositionnable)
    : sortie_(sortie), ecrivain_(sortie, std::move(noms)) {
    if (!repositionnable) differees_.emplace();
    ecrire_debut_GPX(sortie_, nom_fichier);
}

Etape& gpx_direct::preparer() {
    if (differees_) return differees_->preparer();
    cellule_ = Etape{};
    return cellule_;
}

void gpx_direct::ecrire(const Etape& cellule) {
    if (!ecrivain_.commence()) place_points_ = sortie_.ecrits();
    if (ecrivain_.ecrire(cellule) && nb_etapes_ < std::numeric_limits<std::int32_t>::max())
        ++nb_etapes_;
}

void gpx_direct::garder(const Etape& cellule, std::uint64_t) {
    if (!differees_) ecrire(cellule);
}

void gpx_direct::garder_lot(const lot_etapes& lot) {
    if (differees_) return destination_etapes::garder_lot(lot);
    for (std::size_t k = 0; k < lot.nombre; ++k) ecrire(lot.cellules[k]);
}

void gpx_direct::garder_point_de_passage(const point_de_passage& point) {
    if (ecrivain_.commence())
        tardifs_.ajouter(point);
    else
        ecrire_point_de_passage_GPX(sortie_, point);
}

void gpx_direct::terminer() {
    if (differees_)
        for (std::size_t b = 0; b < differees_->nb_blocs(); ++b)
            for (const Etape& cellule : differees_->cellules_du_bloc(b)) ecrire(cellule);
    ecrivain_.terminer();
    if (tardifs_.nombre() > 0) placer_points_tardifs();
}

// In pieces of about half a buffer, each put in place after the one before.
void gpx_direct::placer_points_tardifs() {
    std::string piece;
    std::uint64_t place = place_points_;
    const auto placer = [&] {
        sortie_.remplacer(place, 0, piece);
        place += piece.size();
        piece.clear();
    };
    tardifs_.parcourir([&](const point_de_passage& point) {
        ajouter_point_de_passage_GPX(piece, point);
        if (piece.size() >= fichier_sortie::taille_tampon / 2) placer();
    });
    if (!piece.empty()) placer();
}

}  // namespace trelvix
