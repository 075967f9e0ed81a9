#pragma once

#include <memory>
#include <optional>

#include "conversion/lecture/bibliotheque_proj.h"

namespace trelvix {

// The plane the preview draws the track in: an azimuthal equidistant projection of the WGS 84
// ellipsoid centred on the track (through PROJ), x to the east and y to the north in metres,
// where equal distances are equal lengths around the centre. Without PROJ it cannot be made.
class plan_apercu {
  public:
    // Nothing without PROJ, or when PROJ refuses the centre.
    static std::optional<plan_apercu> centre_sur(double latitude, double longitude,
                                                 const fonctions_proj* proj = charger_proj());
    ~plan_apercu();
    plan_apercu(plan_apercu&&) noexcept;
    plan_apercu& operator=(plan_apercu&&) noexcept;

    struct xy {
        double x = 0, y = 0;
    };
    struct geographique {
        double latitude = 0, longitude = 0;
    };
    // NaN where PROJ cannot.
    xy projeter(double latitude, double longitude) const;
    geographique inverser(double x, double y) const;

  private:
    struct projection;
    explicit plan_apercu(std::unique_ptr<projection> faite);
    std::unique_ptr<projection> projection_;
};

}  // namespace trelvix
