#pragma once

#include <cstdint>
#include <optional>

#include "conversion/bilan/bilan.h"
#include "conversion/bilan/point_bilan.h"
#include "conversion/lecture/bibliotheque_proj.h"

namespace trelvix {

// The summary of a track, worked out step by step in constant memory: fed each step written,
// in order, it tells the figures of `bilan` at any time. Distances are geodesics on the WGS 84
// ellipsoid through PROJ's own functions; a join between two segments counts no distance.
// Without PROJ (`proj` null) the distance is absent; the other figures need no PROJ.
//
//     bilan_trace calcul(seuil);            // --seuil S, 5 m by default
//     for each step written: calcul.ajouter(step);
//     std::string ligne = texte_bilan(name, calcul.resultat());   // texte_bilan.h
class bilan_trace {
  public:
    static constexpr double seuil_par_defaut = 5;  // metres

    // `seuil`: the least change of altitude counted as climb or descent, in metres.
    explicit bilan_trace(double seuil = seuil_par_defaut,
                         const fonctions_proj* proj = charger_proj());

    void ajouter(const point_bilan& point);
    // The same, the geodesic from the last position of the step's segment to the step measured
    // beforehand by geodesique() (a run that measures the legs side by side): the figures are
    // those ajouter(point) gives, to the bit.
    void ajouter(const point_bilan& point, double longueur);

    // Whether distances are measured (PROJ is there).
    bool mesure_les_distances() const { return proj_ != nullptr; }
    // The geodesic between two positions in metres, as the summary measures it; callable from
    // any thread alongside ajouter(). Only when mesure_les_distances().
    double geodesique(double latitude1, double longitude1, double latitude2,
                      double longitude2) const;

    // The thinning kept the steps given to ajouter out of `lues` steps read.
    void amincie(std::uint64_t lues) { etapes_lues_ = lues; }

    bilan resultat() const;

  private:
    void suivre(const point_bilan& point, const double* longueur);
    void ajouter_altitude(double altitude);

    const fonctions_proj* proj_;
    geod_geodesic ellipsoide_{};
    double seuil_;

    std::uint64_t etapes_ = 0, traces_ = 0, segments_ = 0;
    std::optional<std::uint64_t> etapes_lues_;
    point_bilan precedent_;
    double distance_ = 0;

    std::optional<double> reference_;  // the altitude climb and descent are measured from
    double montee_ = 0, descente_ = 0, altitude_min_ = 0, altitude_max_ = 0;
    std::optional<std::int64_t> premier_temps_, dernier_temps_;
    std::uint64_t temps_connus_ = 0;
};

}  // namespace trelvix
