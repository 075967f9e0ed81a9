#include "window/commun/echantillon_trace.h"

#include <cmath>
#include <limits>

namespace trelvix {

namespace {

constexpr double inconnu = std::numeric_limits<double>::quiet_NaN();

}  // namespace

echantillon_trace::echantillon_trace(std::size_t capacite)
    : capacite_(capacite < 2 ? 2 : capacite) {
    points_.reserve(2 * capacite_);
}

bool echantillon_trace::nouveau_segment(const point_bilan& point) const {
    return rang_ == 0 || point.trace != precedent_.trace || point.segment != precedent_.segment;
}

bool echantillon_trace::voudra(const point_bilan& point) const {
    return rang_ % pas_ == 0 || nouveau_segment(point);
}

void echantillon_trace::suivre(const point_bilan& point, double distance) {
    const bool debut = nouveau_segment(point);
    // The last step of the segment before is kept with the first of this one.
    if (debut && rang_ > 0 && !precedent_garde_) {
        --rang_;
        garder(precedent_, distance_precedent_, true);
        ++rang_;
    } else if (debut && rang_ > 0) {
        points_.back().extremite = true;
    }
    precedent_garde_ = rang_ % pas_ == 0 || debut;
    if (precedent_garde_) garder(point, distance, debut);
    precedent_ = point;
    distance_precedent_ = distance;
    ++rang_;
}

void echantillon_trace::finir() {
    if (rang_ == 0) return;
    if (!precedent_garde_) {
        --rang_;
        garder(precedent_, distance_precedent_, true);
        ++rang_;
        precedent_garde_ = true;
    } else {
        points_.back().extremite = true;
    }
}

void echantillon_trace::garder(const point_bilan& point, double distance, bool extremite) {
    point_echantillon garde;
    garde.latitude = point.latitude;
    garde.longitude = point.longitude;
    garde.altitude = point.altitude && std::isfinite(*point.altitude) ? *point.altitude : inconnu;
    garde.distance = distance;
    garde.trace = point.trace;
    garde.segment = point.segment;
    garde.rang = rang_;
    garde.extremite = extremite;
    points_.push_back(garde);
    if (points_.size() >= 2 * capacite_) eclaircir();
}

// One step in two dropped, evenly: those whose place is no multiple of the new stride; the
// segments' ends stay while they fill no more than half the room, and the track's first and
// last steps always.
void echantillon_trace::eclaircir() {
    pas_ *= 2;
    std::size_t extremites = 0;
    for (const point_echantillon& p : points_) extremites += p.extremite ? 1 : 0;
    const bool garder_extremites = extremites <= capacite_ / 2;
    const std::size_t dernier = points_.size() - 1;
    std::size_t ecrits = 0;
    for (std::size_t k = 0; k < points_.size(); ++k) {
        const point_echantillon& p = points_[k];
        const bool garde =
            p.rang % pas_ == 0 || (garder_extremites && p.extremite) || k == 0 || k == dernier;
        if (garde) points_[ecrits++] = p;
    }
    points_.resize(ecrits);
    // Still full (too many segments' ends): a sparser stride.
    if (points_.size() >= 2 * capacite_) eclaircir();
}

}  // namespace trelvix
