#pragma once

#include <charconv>
#include <limits>
#include <memory>
#include <new>
#include <string>

#include "conversion/lecture/bibliotheque_proj.h"

namespace trelvix {

// PROJ's handles, each given back to the PROJ that made it.
struct liberer_contexte_proj {
    const fonctions_proj* proj;
    void operator()(PJ_CONTEXT* contexte) const { proj->context_destroy(contexte); }
};
struct liberer_transformation_proj {
    const fonctions_proj* proj;
    void operator()(PJ* transformation) const { proj->destroy(transformation); }
};
using contexte_proj = std::unique_ptr<PJ_CONTEXT, liberer_contexte_proj>;
using transformation_proj = std::unique_ptr<PJ, liberer_transformation_proj>;

// A context of its own, silent: PROJ's own messages are not for the user.
inline contexte_proj contexte_silencieux(const fonctions_proj* proj) {
    contexte_proj contexte(proj->context_create(), {proj});
    if (!contexte) throw std::bad_alloc();
    proj->log_level(contexte.get(), PJ_LOG_NONE);
    proj->log_func(contexte.get(), nullptr, [](void*, int, const char*) {});
    return contexte;
}

// The azimuthal equidistant plane of the WGS 84 ellipsoid centred on a position, in degrees in
// and metres out: its definition, its numbers written the same whatever the locale.
inline std::string definition_plan_centre(double latitude, double longitude) {
    const auto nombre = [](double valeur) {
        char texte[32];
        auto fin = std::to_chars(texte, texte + sizeof texte, valeur).ptr;
        return std::string(texte, fin);
    };
    return "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step +proj=aeqd "
           "+ellps=WGS84 +lat_0=" +
           nombre(latitude) + " +lon_0=" + nombre(longitude);
}

inline constexpr double inconnu_proj = std::numeric_limits<double>::quiet_NaN();

}  // namespace trelvix
