#pragma once

#include <cstdint>
#include <vector>

namespace trelvix::essais {

// Steps of real tracks, as their files give them: latitude and longitude (degrees, WGS 84),
// altitude (metres), time (seconds since 1970 UTC).
struct point_reel {
    double latitude, longitude, altitude;
    std::int64_t temps;
};

// Each track's steps, and the geodesic from each step to the next on the WGS 84 ellipsoid
// (metres), as proj-bin's geod gives it:
//     geod +ellps=WGS84 -I +units=m <<< "lat1 lon1 lat2 lon2"   (the third column printed)
extern const std::vector<point_reel> bruxelles;
extern const std::vector<double> bruxelles_geod;
extern const std::vector<point_reel> garmin_connect;
extern const std::vector<double> garmin_connect_geod;
extern const std::vector<point_reel> degres_signes;
extern const std::vector<double> degres_signes_geod;

}  // namespace trelvix::essais
