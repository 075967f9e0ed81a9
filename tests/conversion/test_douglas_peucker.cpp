#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "conversion/bilan/douglas_peucker.h"
#include "tests/conversion/traces_bilan.h"

namespace trelvix {
namespace {

using essais::point_reel;

struct etape {
    double latitude, longitude;
    std::uint32_t trace, segment;
};

void ajouter(std::vector<etape>& etapes, const std::vector<point_reel>& points, std::uint32_t trace,
             std::uint32_t segment, std::size_t debut = 0, std::size_t fin = SIZE_MAX) {
    for (std::size_t i = debut; i < std::min(fin, points.size()); ++i)
        etapes.push_back({points[i].latitude, points[i].longitude, trace, segment});
}

struct cas_trace {
    std::string nom;
    std::vector<etape> etapes;
    bool ecarts_mesurables;  // within a few kilometres: the test's own plane measures them
};

std::vector<cas_trace> cas_traces() {
    std::vector<cas_trace> cas;
    cas.push_back({"with_time.gpx", {}, true});
    ajouter(cas.back().etapes, essais::bruxelles, 0, 0);
    // Three tracks joined: the Alps, Brussels in two segments and a step on its own, and a
    // PCX5 track of thousands of kilometres.
    cas.push_back({"jointes", {}, false});
    ajouter(cas.back().etapes, essais::garmin_connect, 0, 0);
    ajouter(cas.back().etapes, essais::bruxelles, 1, 0, 0, 40);
    ajouter(cas.back().etapes, essais::bruxelles, 1, 1, 40, 41);
    ajouter(cas.back().etapes, essais::bruxelles, 1, 2, 41);
    ajouter(cas.back().etapes, essais::degres_signes, 2, 0);
    return cas;
}

std::unique_ptr<points_plans> dans_les_plans(const std::vector<etape>& etapes,
                                             const fonctions_proj* proj) {
    auto points = std::make_unique<points_plans>(proj);
    for (const etape& e : etapes)
        points->ajouter({e.latitude, e.longitude, std::nullopt, std::nullopt, e.trace, e.segment});
    return points;
}

bool meme_segment(const etape& a, const etape& b) {
    return a.trace == b.trace && a.segment == b.segment;
}

// The test's own measure of a step's distance from a straight piece: a transverse Mercator
// projection centred on the piece's start, made here through PROJ.
class mesure_plane {
  public:
    mesure_plane() : proj_(*charger_proj()), contexte_(proj_.context_create()) {}
    ~mesure_plane() {
        if (plan_) proj_.destroy(plan_);
        proj_.context_destroy(contexte_);
    }

    double ecart(const etape& p, const etape& a, const etape& b) {
        if (plan_) proj_.destroy(plan_);
        std::string definition =
            "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step +proj=tmerc "
            "+ellps=WGS84 +lat_0=" +
            std::to_string(a.latitude) + " +lon_0=" + std::to_string(a.longitude);
        plan_ = proj_.create(contexte_, definition.c_str());
        auto xy = [&](const etape& e) {
            PJ_COORD c{};
            c.xy = {e.longitude, e.latitude};
            return proj_.trans(plan_, PJ_FWD, c).xy;
        };
        PJ_XY pp = xy(p), pa = xy(a), pb = xy(b);
        double dx = pb.x - pa.x, dy = pb.y - pa.y, l2 = dx * dx + dy * dy;
        double t =
            l2 > 0 ? std::clamp(((pp.x - pa.x) * dx + (pp.y - pa.y) * dy) / l2, 0.0, 1.0) : 0;
        return std::hypot(pp.x - pa.x - t * dx, pp.y - pa.y - t * dy);
    }

  private:
    const fonctions_proj& proj_;
    PJ_CONTEXT* contexte_;
    PJ* plan_ = nullptr;
};

// The ends of every segment of `etapes`.
std::set<std::uint32_t> extremites(const std::vector<etape>& etapes) {
    std::set<std::uint32_t> bouts;
    for (std::uint32_t i = 0; i < etapes.size(); ++i) {
        if (i == 0 || !meme_segment(etapes[i - 1], etapes[i])) bouts.insert(i);
        if (i + 1 == etapes.size() || !meme_segment(etapes[i], etapes[i + 1])) bouts.insert(i);
    }
    return bouts;
}

// Each step dropped from `gardes` (indices in order), with its distance from the line kept.
struct ecart_vu {
    std::uint32_t etape;
    double ecart;
};
std::vector<ecart_vu> ecarts_des_oublies(const std::vector<etape>& etapes,
                                         const std::vector<std::uint32_t>& gardes,
                                         mesure_plane& mesure) {
    std::vector<ecart_vu> ecarts;
    for (std::size_t k = 0; k + 1 < gardes.size(); ++k) {
        std::uint32_t a = gardes[k], b = gardes[k + 1];
        if (!meme_segment(etapes[a], etapes[b])) continue;
        for (std::uint32_t i = a + 1; i < b; ++i)
            ecarts.push_back({i, mesure.ecart(etapes[i], etapes[a], etapes[b])});
    }
    return ecarts;
}

// What every thinning keeps: the ends of the segments, the steps in the track's order.
void verifier_forme(const std::vector<etape>& etapes, const std::vector<std::uint32_t>& gardes) {
    EXPECT_TRUE(std::is_sorted(gardes.begin(), gardes.end()));
    EXPECT_EQ(std::adjacent_find(gardes.begin(), gardes.end()), gardes.end());
    ASSERT_TRUE(gardes.empty() || gardes.back() < etapes.size());
    std::set<std::uint32_t> vus(gardes.begin(), gardes.end());
    for (std::uint32_t bout : extremites(etapes)) EXPECT_TRUE(vus.count(bout)) << "bout " << bout;
}

TEST(douglas_peucker, n_premiers_rangs) {
    for (const cas_trace& c : cas_traces()) {
        SCOPED_TRACE(c.nom);
        auto points = dans_les_plans(c.etapes, charger_proj());
        auto classement = classer_douglas_peucker(*points);
        ASSERT_TRUE(classement);
        const std::size_t n = c.etapes.size(), bouts = extremites(c.etapes).size();
        EXPECT_EQ(classement->extremites, bouts);
        // A rank for every step, each once.
        std::vector<std::uint32_t> tries = classement->rangs;
        std::sort(tries.begin(), tries.end());
        for (std::uint32_t r = 0; r < n; ++r) ASSERT_EQ(tries[r], r);

        mesure_plane mesure;
        std::vector<std::uint32_t> avant;
        for (std::size_t voulus = 0; voulus <= n + 1; ++voulus) {
            SCOPED_TRACE("points " + std::to_string(voulus));
            std::vector<std::uint32_t> gardes = garder_premiers(*classement, voulus);
            // Fewer than the ends: the ends.
            EXPECT_EQ(gardes.size(), std::min(n, std::max(voulus, bouts)));
            verifier_forme(c.etapes, gardes);
            // One more step asked keeps the same steps and one more.
            EXPECT_TRUE(std::includes(gardes.begin(), gardes.end(), avant.begin(), avant.end()));
            // The step added is the farthest of those dropped from the line kept.
            if (c.ecarts_mesurables && voulus > bouts && voulus <= n) {
                std::vector<std::uint32_t> nouveau;
                std::set_difference(gardes.begin(), gardes.end(), avant.begin(), avant.end(),
                                    std::back_inserter(nouveau));
                ASSERT_EQ(nouveau.size(), 1u);
                double ecart_nouveau = -1, plus_grand = 0;
                for (const ecart_vu& e : ecarts_des_oublies(c.etapes, avant, mesure)) {
                    plus_grand = std::max(plus_grand, e.ecart);
                    if (e.etape == nouveau[0]) ecart_nouveau = e.ecart;
                }
                EXPECT_NEAR(ecart_nouveau, plus_grand, 1e-3);
            }
            avant = gardes;
        }
    }
}

TEST(douglas_peucker, ecart_en_metres) {
    for (const cas_trace& c : cas_traces()) {
        SCOPED_TRACE(c.nom);
        auto points = dans_les_plans(c.etapes, charger_proj());
        mesure_plane mesure;
        std::vector<std::uint32_t> avant;
        const std::vector<double> ecarts = {1e9, 100, 20, 10, 5, 2, 1, 0.5, 0.1, 0};
        for (double ecart : ecarts) {
            SCOPED_TRACE("ecart " + std::to_string(ecart));
            auto gardes = garder_ecart(*points, ecart);
            ASSERT_TRUE(gardes);
            verifier_forme(c.etapes, *gardes);
            // A smaller distance keeps the same steps and maybe more.
            EXPECT_TRUE(std::includes(gardes->begin(), gardes->end(), avant.begin(), avant.end()));
            avant = *gardes;
            if (!c.ecarts_mesurables) continue;
            for (const ecart_vu& e : ecarts_des_oublies(c.etapes, *gardes, mesure))
                EXPECT_LE(e.ecart, ecart + 1e-3) << "étape " << e.etape;
        }
        // Beyond the farthest, only the ends; at 0, every step off the line.
        EXPECT_EQ(garder_ecart(*points, 1e9)->size(), extremites(c.etapes).size());
        if (c.ecarts_mesurables) {
            EXPECT_EQ(avant.size(), c.etapes.size());
            // The Brussels ride at 5 m: a handful of its 80 steps.
            EXPECT_LT(garder_ecart(*points, 5)->size(), c.etapes.size() / 2);
        }
    }
}

// Steps equally far from the line (a GPS left in place: nine times the same position) are
// split in halves: the middle one first, then the earlier piece's.
TEST(douglas_peucker, egalites_coupees_au_milieu) {
    std::vector<etape> sur_place(9, etape{45.1946282, 6.1152441, 0, 0});
    auto points = dans_les_plans(sur_place, charger_proj());
    auto classement = classer_douglas_peucker(*points);
    ASSERT_TRUE(classement);
    EXPECT_EQ(classement->rangs, (std::vector<std::uint32_t>{0, 4, 3, 5, 2, 7, 6, 8, 1}));
    EXPECT_EQ(garder_ecart(*points, 0)->size(), 2u);
}

// Steps on one straight line a centimetre apart (fuzz/corpus/ctrl_z_fin.txt's layout: each
// 1e-7 degree north and west of the one before): their distances from the line are rounding
// noise, which differs from one system's libraries to another's. They rank as equally far:
// split in halves, as a GPS left in place, on every system.
TEST(douglas_peucker, egalites_dans_l_arrondi) {
    std::vector<etape> en_ligne;
    for (int k = 0; k < 9; ++k)
        en_ligne.push_back({45.1234567 + k * 1e-7, 6.7654321 - k * 1e-7, 0, 0});
    auto points = dans_les_plans(en_ligne, charger_proj());
    auto classement = classer_douglas_peucker(*points);
    ASSERT_TRUE(classement);
    EXPECT_EQ(classement->rangs, (std::vector<std::uint32_t>{0, 4, 3, 5, 2, 7, 6, 8, 1}));
    EXPECT_EQ(garder_premiers(*classement, 3), (std::vector<std::uint32_t>{0, 4, 8}));
    // --ecart compares the distances as measured: none is farther than a micrometre.
    EXPECT_EQ(garder_ecart(*points, 1e-6)->size(), 2u);
}

// Without PROJ nothing is measured: no thinning, said so.
TEST(douglas_peucker, sans_proj_rien) {
    auto points = dans_les_plans(cas_traces()[0].etapes, nullptr);
    EXPECT_FALSE(points->disponible());
    EXPECT_FALSE(classer_douglas_peucker(*points));
    EXPECT_FALSE(garder_ecart(*points, 5));
}

}  // namespace
}  // namespace trelvix
