#include "window/commun/plan_apercu.h"

#include <charconv>
#include <limits>
#include <new>
#include <string>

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

struct plan_apercu::projection {
    const fonctions_proj* proj;
    std::unique_ptr<PJ_CONTEXT, liberer_contexte> contexte;
    std::unique_ptr<PJ, liberer_transformation> plan;

    explicit projection(const fonctions_proj* p)
        : proj(p), contexte(nullptr, {p}), plan(nullptr, {p}) {
        contexte.reset(proj->context_create());
        if (!contexte) throw std::bad_alloc();
        proj->log_level(contexte.get(), PJ_LOG_NONE);
        proj->log_func(contexte.get(), nullptr, rien_ecrire);
    }

    PJ_COORD transformer(PJ_DIRECTION sens, double a, double b) const {
        proj->errno_reset(plan.get());
        PJ_COORD entree{};
        entree.xy = {a, b};
        PJ_COORD sortie = proj->trans(plan.get(), sens, entree);
        if (proj->errno_courant(plan.get()) != 0) sortie.xy = {inconnu, inconnu};
        return sortie;
    }
};

std::optional<plan_apercu> plan_apercu::centre_sur(double latitude, double longitude,
                                                   const fonctions_proj* proj) {
    if (!proj) return std::nullopt;
    auto faite = std::make_unique<projection>(proj);
    const std::string definition =
        "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step +proj=aeqd "
        "+ellps=WGS84 +lat_0=" +
        nombre(latitude) + " +lon_0=" + nombre(longitude);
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
