#include "conversion/bilan/points_plans.h"

#include <cmath>
#include <string>

#include "conversion/bilan/poignees_proj.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"

namespace trelvix {

struct points_plans::projection {
    const fonctions_proj* proj;
    contexte_proj contexte;
    transformation_proj plan;  // the current segment's

    explicit projection(const fonctions_proj* p)
        : proj(p), contexte(contexte_silencieux(p)), plan(nullptr, {p}) {}

    void centrer(double latitude, double longitude) {
        std::string definition = definition_plan_centre(latitude, longitude);
        plan.reset(proj->create(contexte.get(), definition.c_str()));
    }

    point_plan projeter(double latitude, double longitude) {
        if (!plan) return {inconnu_proj, inconnu_proj};
        proj->errno_reset(plan.get());
        PJ_COORD entree{};
        entree.xy = {longitude, latitude};
        PJ_COORD sortie = proj->trans(plan.get(), PJ_FWD, entree);
        if (proj->errno_courant(plan.get()) != 0) return {inconnu_proj, inconnu_proj};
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
                                  : point_plan{inconnu_proj, inconnu_proj});
}

}  // namespace trelvix
