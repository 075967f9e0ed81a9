#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "conversion/ecriture/ecrire_gpx.h"
#include "conversion/ecriture/points_de_passage.h"
#include "conversion/etapes/destination_etapes.h"
#include "conversion/etapes/table_etapes.h"
#include "conversion/fichiers/fichier_sortie.h"

namespace trelvix {

// A GPX document written as the track is read, in memory that does not grow with the track.
// The waypoints come before the routes and tracks: those read before the first step are
// written as they come, and those read after it are kept aside (points_de_passage.h) and put
// in their place at the end, the steps moved after them, which an output that can be written
// at any place allows (operations_fichiers::repositionnable). Into any other output (standard
// output, a pipe), the steps are kept in the point table until the end instead.
class gpx_direct final : public destination_etapes {
  public:
    // `nom_fichier`: the track file's name for the document's "metadata"; `noms`: the tracks'
    // names; `repositionnable`: whether the output can be written at any place.
    gpx_direct(fichier_sortie& sortie, std::string_view nom_fichier, nom_de_trace noms,
               bool repositionnable);

    Etape& preparer() override;
    void garder(const Etape& cellule, std::uint64_t octets_lus) override;
    void garder_lot(const lot_etapes& lot) override;
    void annoncer(std::int32_t) override {}
    void garder_point_de_passage(const point_de_passage& point) override;
    // Writes the steps kept, the waypoints kept aside, and what ends the document.
    void terminer();

    // The steps written (those whose position is a decimal one), or kept.
    std::int32_t nb_etapes() const override {
        return differees_ ? differees_->nb_etapes() : nb_etapes_;
    }

  private:
    void ecrire(const Etape& cellule);
    void placer_points_tardifs();

    fichier_sortie& sortie_;
    ecrivain_gpx ecrivain_;
    std::optional<table_etapes> differees_;  // the steps, when the output is written straight on
    Etape cellule_;
    points_de_passage tardifs_;       // waypoints read after the first step was written
    std::uint64_t place_points_ = 0;  // where they go: after the waypoints written
    std::int32_t nb_etapes_ = 0;
};

}  // namespace trelvix
