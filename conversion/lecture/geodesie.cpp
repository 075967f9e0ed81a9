#include "conversion/lecture/geodesie.h"

#include "conversion/lecture/bibliotheque_proj.h"
#include "conversion/lecture/nombres.h"

#include <array>
#include <charconv>
#include <cmath>
#include <new>
#include <string>
#include <vector>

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

// The step from latitude and longitude in the datum (radians) to WGS 84: the standard
// Molodensky shift.
std::string etape_molodensky(const datum_pcx5& datum) {
    return " +step +proj=molodensky" + ellipsoide(datum) + " +da=" + nombre(datum.da) +
           " +df=" + nombre(datum.df) + " +dx=" + nombre(datum.dx) + " +dy=" + nombre(datum.dy) +
           " +dz=" + nombre(datum.dz);
}

// The same shift made exactly, through geocentric coordinates: what Molodensky's formulas
// approach, and where they fail (near a pole their longitude grows without bound).
std::string etapes_geocentriques(const datum_pcx5& datum) {
    return " +step +proj=cart" + ellipsoide(datum) + " +step +proj=helmert +x=" + nombre(datum.dx) +
           " +y=" + nombre(datum.dy) + " +z=" + nombre(datum.dz) +
           " +step +inv +proj=cart +ellps=WGS84";
}

constexpr std::string_view depuis_degres =
    "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad";
constexpr std::string_view vers_degres = " +step +proj=unitconvert +xy_in=rad +xy_out=deg";

// PROJ's own messages are not for the user: some (a missing proj.db, which the
// transformations written out in full do not need) bypass its log level.
void rien_ecrire(void*, int, const char*) {}

// Latitudes nearer a pole than this are shifted through geocentric coordinates: at 89°
// Molodensky's shift is still within 0.1 m of the exact one, beyond it drifts (11 m at
// 89.99°, and at the pole its longitude is meaningless).
constexpr double latitude_calotte = 89;

// A position a shift took across the antimeridian or past a pole, brought back onto the
// globe: a latitude past ±90 reflected with the longitude turned by 180°, the longitude
// into [-180, 180] (a longitude already there is left exactly as it is).
void ramener_sur_le_globe(double& latitude, double& longitude) {
    if (latitude > 90) {
        latitude = 180 - latitude;
        longitude += 180;
    } else if (latitude < -90) {
        latitude = -180 - latitude;
        longitude += 180;
    }
    longitude = std::remainder(longitude, 360.0);
}

bool appliquer(PJ* pj, double x, double y, double& sortie_x, double& sortie_y) {
    if (!pj) return false;
    const fonctions_proj& proj = *charger_proj();
    proj.errno_reset(pj);
    PJ_COORD entree{};
    entree.xy = {x, y};
    PJ_COORD resultat = proj.trans(pj, PJ_FWD, entree);
    if (proj.errno_courant(pj) != 0) return false;
    sortie_x = resultat.xy.x;
    sortie_y = resultat.xy.y;
    return std::isfinite(sortie_x) && std::isfinite(sortie_y);
}

}  // namespace

// The transformations made for one datum, each when first needed.
struct transformations_datum {
    datum_pcx5 datum;
    transformation molodensky, geocentrique;
    bool molodensky_cree = false, geocentrique_cree = false;
    // Grid to latitude and longitude in the datum. Index 2 * zone + (south ? 1 : 0), zone 0
    // being UPS.
    std::array<transformation, 2 * (zones_utm + 1)> grilles;
    std::array<bool, 2 * (zones_utm + 1)> grilles_creees{};
};

struct geodesie::transformations {
    // A track may go back and forth between a few datums: the transformations of the last
    // ones met are kept, so that a change costs a search, not new transformations.
    static constexpr std::size_t datums_gardes = 8;

    std::unique_ptr<PJ_CONTEXT, liberer_contexte> contexte;
    std::vector<std::unique_ptr<transformations_datum>> gardees;  // the oldest first
    transformations_datum* courantes = nullptr;                   // none: to be looked up

    // Nothing when PROJ is missing.
    PJ* creer(const std::string& definition) {
        if (!contexte) return nullptr;
        return charger_proj()->create(contexte.get(), definition.c_str());
    }

    transformations_datum& pour(const datum_pcx5& datum) {
        if (courantes) return *courantes;
        for (auto& connues : gardees)
            if (connues->datum == datum) return *(courantes = connues.get());
        if (gardees.size() == datums_gardes) gardees.erase(gardees.begin());
        gardees.push_back(std::make_unique<transformations_datum>());
        gardees.back()->datum = datum;
        return *(courantes = gardees.back().get());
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
    transformations_->courantes = nullptr;
}

bool geodesie::vers_wgs84(double& latitude, double& longitude) {
    if (datum_.est_wgs84()) return true;
    transformations_datum& t = transformations_->pour(datum_);
    const bool polaire = std::fabs(latitude) > latitude_calotte;
    transformation& decalage = polaire ? t.geocentrique : t.molodensky;
    bool& cree = polaire ? t.geocentrique_cree : t.molodensky_cree;
    if (!cree) {
        decalage.reset(transformations_->creer(
            std::string(depuis_degres) +
            (polaire ? etapes_geocentriques(datum_) : etape_molodensky(datum_)) +
            std::string(vers_degres)));
        cree = true;
    }
    if (!appliquer(decalage.get(), longitude, latitude, longitude, latitude)) return false;
    ramener_sur_le_globe(latitude, longitude);
    // A shift so large that the position is still off the globe (a latitude past 270°)
    // has not been worked out.
    return dans_le_globe(latitude, longitude);
}

bool geodesie::depuis_grille(int zone, bool sud, double est, double nord, double& latitude,
                             double& longitude) {
    if (zone < 0 || zone > zones_utm) return false;
    std::size_t k = static_cast<std::size_t>(2 * zone + (sud ? 1 : 0));
    transformations_datum& t = transformations_->pour(datum_);
    if (!t.grilles_creees[k]) {
        std::string projection =
            zone == 0 ? "+proj=ups" : "+proj=utm +zone=" + std::to_string(zone);
        t.grilles[k].reset(transformations_->creer("+proj=pipeline +step +inv " + projection +
                                                   (sud ? " +south" : "") + ellipsoide(datum_) +
                                                   std::string(vers_degres)));
        t.grilles_creees[k] = true;
    }
    if (!appliquer(t.grilles[k].get(), est, nord, longitude, latitude)) return false;
    ramener_sur_le_globe(latitude, longitude);
    return vers_wgs84(latitude, longitude);
}

}  // namespace trelvix
