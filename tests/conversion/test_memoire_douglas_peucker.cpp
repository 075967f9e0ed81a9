#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "conversion/bilan/douglas_peucker.h"
#include "tests/conversion/octets_alloues.h"

namespace trelvix {
namespace {

// A million steps of a random walk ranked and thinned both ways, holding at most 48 bytes a
// step at any time (counted from operator new; PROJ's own memory, in C, apart).
TEST(douglas_peucker, quarante_huit_octets_par_etape) {
    if (!essais::compte_actif()) GTEST_SKIP() << "the sanitizers count memory their own way";
    EXPECT_EQ(sizeof(point_plan), 16u);
    constexpr std::size_t n = 1'000'000;
    const std::size_t avant = essais::octets_tenus();
    essais::remettre_pic();
    {
        points_plans points;
        std::minstd_rand hasard(38);
        std::uniform_real_distribution<double> virage(-0.5, 0.5);
        double latitude = 45, longitude = 6, cap = 0;
        for (std::size_t i = 0; i < n; ++i) {
            cap += virage(hasard);
            latitude += 1e-4 * std::cos(cap);
            longitude += 1.4e-4 * std::sin(cap);
            points.ajouter({latitude, longitude, std::nullopt, std::nullopt, 0, 0});
        }
        auto classement = classer_douglas_peucker(points);
        ASSERT_TRUE(classement);
        EXPECT_EQ(garder_premiers(*classement, 1000).size(), 1000u);
        auto gardes = garder_ecart(points, 1);
        ASSERT_TRUE(gardes);
        std::printf("%zu steps kept at 1 m; at most %.1f bytes a step held\n", gardes->size(),
                    static_cast<double>(essais::pic_octets() - avant) / n);
    }
    EXPECT_LE(essais::pic_octets() - avant, 48 * n);
}

}  // namespace
}  // namespace trelvix
