#pragma once

#include <memory>

namespace trelvix {

// A datum as a track's "M" line gives it: WGS 84's semi-major axis and flattening minus
// the datum's (da, df), and the shift of its centre to WGS 84's (dx, dy, dz), in metres.
struct datum_pcx5 {
    double da = 0, df = 0, dx = 0, dy = 0, dz = 0;

    bool est_wgs84() const { return da == 0 && df == 0 && dx == 0 && dy == 0 && dz == 0; }
    bool operator==(const datum_pcx5&) const = default;
};

// Positions on the Earth through the PROJ library: grid coordinates to latitude and
// longitude, and the standard Molodensky shift from a track's datum to WGS 84. One per
// run; each transformation is set up once, when first needed, and kept for the datum it was
// made for (the last few datums met). Without PROJ (bibliotheque_proj.h) every transformation
// fails.
class geodesie {
  public:
    // `datum`: the datum of the positions given, held by the caller, who tells when it changes.
    explicit geodesie(const datum_pcx5& datum);
    ~geodesie();
    geodesie(const geodesie&) = delete;
    geodesie& operator=(const geodesie&) = delete;

    // False when PROJ could not be loaded: every transformation then fails.
    bool disponible() const;

    // The datum has changed: the transformations of the new one are looked up when needed.
    void datum_change();

    // Latitude and longitude in the datum (degrees) to WGS 84; false when it cannot be done,
    // a shift that leaves the position off the globe included.
    bool vers_wgs84(double& latitude, double& longitude);

    // UTM (zone 1 to 60) or UPS (zone 0) coordinates in metres, in the datum, to latitude
    // and longitude in WGS 84 (degrees); false when it cannot be done.
    bool depuis_grille(int zone, bool sud, double est, double nord, double& latitude,
                       double& longitude);

  private:
    struct transformations;
    std::unique_ptr<transformations> transformations_;
    const datum_pcx5& datum_;
};

}  // namespace trelvix
