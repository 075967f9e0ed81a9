#include "lecture/geodesie.h"

#include "lecture/bibliotheque_proj.h"

#include <array>
#include <charconv>
#include <cmath>
#include <new>
#include <string>

namespace trelvix {

namespace {

constexpr double demi_grand_axe_wgs84 = 6378137.0;
constexpr double aplatissement_wgs84 = 1 / 298.257223563;
constexpr int zones_utm = 60;

struct liberer_contexte {
    void operator()(PJ_CONTEXT* contexte) const { charger_proj()->context_destroy(contexte); }
};
struct liberer_transformation {
    void operator()(PJ* transformation) const { charger_proj()->destroy(transformation); }
};
using transformation = std::unique_ptr<PJ, liberer_transformation>;

// A number in a PROJ definition, written the same whatever the locale.
std::string nombre(double valeur) {
    char texte[32];
    auto fin = std::to_chars(texte, texte + sizeof texte, valeur).ptr;
    return std::string(texte, fin);
}

// The datum's ellipsoid, from WGS 84's and the differences.
std::string ellipsoide(const datum_pcx5& datum) {
    return " +a=" + nombre(demi_grand_axe_wgs84 - datum.da) +
           " +rf=" + nombre(1 / (aplatissement_wgs84 - datum.df));
}

// The step from latitude and longitude in the datum (radians) to WGS 84; none for WGS 84.
std::string etape_molodensky(const datum_pcx5& datum) {
    if (datum.est_wgs84()) return "";
    return " +step +proj=molodensky" + ellipsoide(datum) + " +da=" + nombre(datum.da) +
           " +df=" + nombre(datum.df) + " +dx=" + nombre(datum.dx) + " +dy=" + nombre(datum.dy) +
           " +dz=" + nombre(datum.dz);
}

constexpr std::string_view vers_degres = " +step +proj=unitconvert +xy_in=rad +xy_out=deg";

// PROJ's own messages are not for the user: some (a missing proj.db, which the
// transformations written out in full do not need) bypass its log level.
void rien_ecrire(void*, int, const char*) {}

bool appliquer(PJ* transformation, double x, double y, double& sortie_x, double& sortie_y) {
    if (!transformation) return false;
    const fonctions_proj& proj = *charger_proj();
    proj.errno_reset(transformation);
    PJ_COORD entree{};
    entree.xy = {x, y};
    PJ_COORD resultat = proj.trans(transformation, PJ_FWD, entree);
    if (proj.errno_courant(transformation) != 0) return false;
    sortie_x = resultat.xy.x;
    sortie_y = resultat.xy.y;
    return std::isfinite(sortie_x) && std::isfinite(sortie_y);
}

}  // namespace

struct geodesie::transformations {
    std::unique_ptr<PJ_CONTEXT, liberer_contexte> contexte;
    transformation decalage;
    bool decalage_cree = false;
    // Index 2 * zone + (south ? 1 : 0), zone 0 being UPS.
    std::array<transformation, 2 * (zones_utm + 1)> grilles;
    std::array<bool, 2 * (zones_utm + 1)> grilles_creees{};

    // Nothing when PROJ is missing.
    PJ* creer(const std::string& definition) {
        if (!contexte) return nullptr;
        return charger_proj()->create(contexte.get(), definition.c_str());
    }
};

geodesie::geodesie(const datum_pcx5& datum)
    : transformations_(std::make_unique<transformations>()), datum_(datum) {
    const fonctions_proj* proj = charger_proj();
    if (!proj) return;
    transformations_->contexte.reset(proj->context_create());
    if (!transformations_->contexte) throw std::bad_alloc();
    proj->log_level(transformations_->contexte.get(), PJ_LOG_NONE);
    proj->log_func(transformations_->contexte.get(), nullptr, rien_ecrire);
}

geodesie::~geodesie() = default;

bool geodesie::disponible() const {
    return transformations_->contexte != nullptr;
}

void geodesie::datum_change() {
    transformations& t = *transformations_;
    t.decalage.reset();
    t.decalage_cree = false;
    for (auto& grille : t.grilles) grille.reset();
    t.grilles_creees.fill(false);
}

bool geodesie::vers_wgs84(double& latitude, double& longitude) {
    if (datum_.est_wgs84()) return true;
    transformations& t = *transformations_;
    if (!t.decalage_cree) {
        t.decalage.reset(t.creer("+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad" +
                                 etape_molodensky(datum_) + std::string(vers_degres)));
        t.decalage_cree = true;
    }
    return appliquer(t.decalage.get(), longitude, latitude, longitude, latitude);
}

bool geodesie::depuis_grille(int zone, bool sud, double est, double nord, double& latitude,
                             double& longitude) {
    if (zone < 0 || zone > zones_utm) return false;
    std::size_t k = static_cast<std::size_t>(2 * zone + (sud ? 1 : 0));
    transformations& t = *transformations_;
    if (!t.grilles_creees[k]) {
        std::string projection =
            zone == 0 ? "+proj=ups" : "+proj=utm +zone=" + std::to_string(zone);
        t.grilles[k].reset(t.creer("+proj=pipeline +step +inv " + projection +
                                   (sud ? " +south" : "") + ellipsoide(datum_) +
                                   etape_molodensky(datum_) + std::string(vers_degres)));
        t.grilles_creees[k] = true;
    }
    return appliquer(t.grilles[k].get(), est, nord, longitude, latitude);
}

}  // namespace trelvix
