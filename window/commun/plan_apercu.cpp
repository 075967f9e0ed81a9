#include "window/commun/plan_apercu.h"

#include <string>

#include "conversion/bilan/poignees_proj.h"

namespace trelvix {

struct plan_apercu::projection {
    const fonctions_proj* proj;
    contexte_proj contexte;
    transformation_proj plan;

    explicit projection(const fonctions_proj* p)
        : proj(p), contexte(contexte_silencieux(p)), plan(nullptr, {p}) {}

    PJ_COORD transformer(PJ_DIRECTION sens, double a, double b) const {
        proj->errno_reset(plan.get());
        PJ_COORD entree{};
        entree.xy = {a, b};
        PJ_COORD sortie = proj->trans(plan.get(), sens, entree);
        if (proj->errno_courant(plan.get()) != 0) sortie.xy = {inconnu_proj, inconnu_proj};
        return sortie;
    }
};

std::optional<plan_apercu> plan_apercu::centre_sur(double latitude, double longitude,
                                                   const fonctions_proj* proj) {
    if (!proj) return std::nullopt;
    auto faite = std::make_unique<projection>(proj);
    const std::string definition = definition_plan_centre(latitude, longitude);
    faite->plan.reset(proj->create(faite->contexte.get(), definition.c_str()));
    if (!faite->plan) return std::nullopt;
    return plan_apercu(std::move(faite));
}

plan_apercu::plan_apercu(std::unique_ptr<projection> faite) : projection_(std::move(faite)) {}
plan_apercu::~plan_apercu() = default;
plan_apercu::plan_apercu(plan_apercu&&) noexcept = default;
plan_apercu& plan_apercu::operator=(plan_apercu&&) noexcept = default;

plan_apercu::xy plan_apercu::projeter(double latitude, double longitude) const {
    const PJ_COORD sortie = projection_->transformer(PJ_FWD, longitude, latitude);
    return {sortie.xy.x, sortie.xy.y};
}

plan_apercu::geographique plan_apercu::inverser(double x, double y) const {
    const PJ_COORD sortie = projection_->transformer(PJ_INV, x, y);
    return {sortie.lp.phi, sortie.lp.lam};
}

}  // namespace trelvix
