#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "conversion/bilan/point_bilan.h"

namespace trelvix {

// A step of the track kept for the preview: its position (NaN when it has none), its altitude
// (NaN when unknown), its distance from the start along the segments (metres; NaN without
// PROJ), its track and segment.
struct point_echantillon {
    double latitude = 0, longitude = 0;
    double altitude = 0;
    double distance = 0;
    std::uint32_t trace = 0, segment = 0;
    std::uint64_t rang = 0;  // its place among the track's steps, from 0
    bool extremite = false;  // the first or the last step of its segment
};

// The steps of a track of any length kept for the preview in bounded memory: every step while
// there are few, then one step in 2, 4, 8 ... as the track goes on, evenly through it, and the
// ends of every segment while they are not too many themselves; the track's first and last
// steps always. At most 2 × `capacite` steps at any time.
class echantillon_trace {
  public:
    static constexpr std::size_t capacite_par_defaut = 4000;

    explicit echantillon_trace(std::size_t capacite = capacite_par_defaut);

    // Whether the next step (the step after those already given to suivre) is to be kept;
    // then suivre() is called with it either way.
    bool voudra(const point_bilan& point) const;
    // The next step of the track; `distance`: from the start to it, along the segments.
    void suivre(const point_bilan& point, double distance);
    // The track has ended: its last step is kept.
    void finir();

    const std::vector<point_echantillon>& points() const { return points_; }
    std::uint64_t nb_etapes() const { return rang_; }

  private:
    bool nouveau_segment(const point_bilan& point) const;
    void garder(const point_bilan& point, double distance, bool extremite);
    void eclaircir();

    std::size_t capacite_;
    std::vector<point_echantillon> points_;
    std::uint64_t pas_ = 1;   // one step in pas_ kept
    std::uint64_t rang_ = 0;  // the steps followed so far
    point_bilan precedent_;
    double distance_precedent_ = 0;
    bool precedent_garde_ = false;
};

}  // namespace trelvix
