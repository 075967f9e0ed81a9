#include "conversion/bilan/bilan_trace.h"

#include <algorithm>
#include <cmath>

namespace trelvix {

namespace {

constexpr double demi_grand_axe_wgs84 = 6378137.0;
constexpr double aplatissement_wgs84 = 1 / 298.257223563;
// Altitudes are decimals written in the track, differences of which binary numbers miss by a
// few units of their last place (8.2 - 3.2 < 5): a change within a micrometre of the threshold
// is a change of the threshold.
constexpr double jeu_seuil = 1e-6;

bool a_position(const point_bilan& point) {
    return std::isfinite(point.latitude) && std::isfinite(point.longitude);
}

}  // namespace

bilan_trace::bilan_trace(double seuil, const fonctions_proj* proj) : proj_(proj), seuil_(seuil) {
    if (proj_) proj_->geodesique_init(&ellipsoide_, demi_grand_axe_wgs84, aplatissement_wgs84);
}

void bilan_trace::ajouter(const point_bilan& point) {
    suivre(point, nullptr);
}

void bilan_trace::ajouter(const point_bilan& point, double longueur) {
    suivre(point, &longueur);
}

double bilan_trace::geodesique(double latitude1, double longitude1, double latitude2,
                               double longitude2) const {
    double longueur = 0;
    proj_->geodesique_inverse(&ellipsoide_, latitude1, longitude1, latitude2, longitude2, &longueur,
                              nullptr, nullptr);
    return longueur;
}

void bilan_trace::suivre(const point_bilan& point, const double* longueur) {
    if (etapes_ == 0) {
        traces_ = segments_ = 1;
    } else if (point.trace != precedent_.trace) {
        ++traces_;
        ++segments_;
    } else if (point.segment != precedent_.segment) {
        ++segments_;
    } else if (proj_ && a_position(point) && a_position(precedent_)) {
        distance_ += longueur ? *longueur
                              : geodesique(precedent_.latitude, precedent_.longitude,
                                           point.latitude, point.longitude);
    }
    ++etapes_;
    // A step without a position adds no distance: the next leg of its segment starts from the
    // segment's last position.
    const point_bilan dernier = precedent_;
    precedent_ = point;
    if (!a_position(point) && etapes_ > 1 && point.trace == dernier.trace &&
        point.segment == dernier.segment) {
        precedent_.latitude = dernier.latitude;
        precedent_.longitude = dernier.longitude;
    }
    if (point.altitude && std::isfinite(*point.altitude)) ajouter_altitude(*point.altitude);
    if (point.temps) {
        if (!premier_temps_) premier_temps_ = point.temps;
        dernier_temps_ = point.temps;
        ++temps_connus_;
    }
}

// The threshold rule: a change is counted once it reaches the threshold from the altitude last
// counted, which then moves to the new altitude. Over the whole track, joins included.
void bilan_trace::ajouter_altitude(double altitude) {
    if (!reference_) {
        reference_ = altitude_min_ = altitude_max_ = altitude;
        return;
    }
    altitude_min_ = std::min(altitude_min_, altitude);
    altitude_max_ = std::max(altitude_max_, altitude);
    const double ecart = altitude - *reference_;
    if (ecart > 0 && ecart >= seuil_ - jeu_seuil) {
        montee_ += ecart;
        reference_ = altitude;
    } else if (ecart < 0 && -ecart >= seuil_ - jeu_seuil) {
        descente_ -= ecart;
        reference_ = altitude;
    }
}

bilan bilan_trace::resultat() const {
    bilan b;
    b.etapes = etapes_;
    b.etapes_lues = etapes_lues_;
    b.traces = traces_;
    b.segments = segments_;
    if (proj_) b.distance = distance_;
    if (reference_) {
        b.montee = montee_;
        b.descente = descente_;
        b.altitude_min = altitude_min_;
        b.altitude_max = altitude_max_;
    }
    if (temps_connus_ >= 2 && *dernier_temps_ >= *premier_temps_)
        b.duree = *dernier_temps_ - *premier_temps_;
    return b;
}

}  // namespace trelvix
