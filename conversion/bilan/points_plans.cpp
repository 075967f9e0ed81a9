#include "conversion/bilan/points_plans.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <new>
#include <string>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"

namespace trelvix {

namespace {

struct liberer_contexte {
    const fonctions_proj* proj;
    void operator()(PJ_CONTEXT* contexte) const { proj->context_destroy(contexte); }
};
struct liberer_transformation {
    const fonctions_proj* proj;
    void operator()(PJ* transformation) const { proj->destroy(transformation); }
};

// A number in a PROJ definition, written the same whatever the locale.
std::string nombre(double valeur) {
    char texte[32];
    auto fin = std::to_chars(texte, texte + sizeof texte, valeur).ptr;
    return std::string(texte, fin);
}

// PROJ's own messages are not for the user.
void rien_ecrire(void*, int, const char*) {}

constexpr double inconnu = std::numeric_limits<double>::quiet_NaN();

}  // namespace

struct points_plans::projection {
    const fonctions_proj* proj;
    std::unique_ptr<PJ_CONTEXT, liberer_contexte> contexte;
    std::unique_ptr<PJ, liberer_transformation> plan;  // the current segment's

    explicit projection(const fonctions_proj* p)
        : proj(p), contexte(nullptr, {p}), plan(nullptr, {p}) {
        contexte.reset(proj->context_create());
        if (!contexte) throw std::bad_alloc();
        proj->log_level(contexte.get(), PJ_LOG_NONE);
        proj->log_func(contexte.get(), nullptr, rien_ecrire);
    }

    void centrer(double latitude, double longitude) {
        std::string definition =
            "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step +proj=aeqd "
            "+ellps=WGS84 +lat_0=" +
            nombre(latitude) + " +lon_0=" + nombre(longitude);
        plan.reset(proj->create(contexte.get(), definition.c_str()));
    }

    point_plan projeter(double latitude, double longitude) {
        if (!plan) return {inconnu, inconnu};
        proj->errno_reset(plan.get());
        PJ_COORD entree{};
        entree.xy = {longitude, latitude};
        PJ_COORD sortie = proj->trans(plan.get(), PJ_FWD, entree);
        if (proj->errno_courant(plan.get()) != 0) return {inconnu, inconnu};
        return {sortie.xy.x, sortie.xy.y};
    }
};

points_plans::points_plans(const fonctions_proj* proj) {
    if (proj) projection_ = std::make_unique<projection>(proj);
}

points_plans::~points_plans() = default;

bool points_plans::disponible() const {
    return projection_ != nullptr;
}

void points_plans::ajouter(const point_bilan& point) {
    // The steps are numbered in 32 bits: 4 294 967 295 of them, far more than memory holds.
    if (points_.size() == std::numeric_limits<std::uint32_t>::max())
        throw erreur_es(erreur_memoire);
    const bool nouveau = points_.empty() || point.trace != trace_ || point.segment != segment_;
    if (nouveau) {
        debuts_.push_back(static_cast<std::uint32_t>(points_.size()));
        trace_ = point.trace;
        segment_ = point.segment;
        if (projection_) projection_->centrer(point.latitude, point.longitude);
    }
    points_.push_back(projection_ ? projection_->projeter(point.latitude, point.longitude)
                                  : point_plan{inconnu, inconnu});
}

}  // namespace trelvix
