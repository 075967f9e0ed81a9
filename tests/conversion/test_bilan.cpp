#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "conversion/bilan/bilan_trace.h"
#include "conversion/bilan/texte_bilan.h"
#include "tests/conversion/traces_bilan.h"

namespace trelvix {
namespace {

using essais::point_reel;

// A track's steps, from `debut` to `fin` of `points`, in the track and segment given.
void ajouter(std::vector<point_bilan>& etapes, const std::vector<point_reel>& points,
             std::uint32_t trace, std::uint32_t segment, std::size_t debut = 0,
             std::size_t fin = SIZE_MAX) {
    for (std::size_t i = debut; i < std::min(fin, points.size()); ++i)
        etapes.push_back({points[i].latitude, points[i].longitude, points[i].altitude,
                          points[i].temps, trace, segment});
}

double somme(const std::vector<double>& longueurs, std::size_t debut = 0,
             std::size_t fin = SIZE_MAX) {
    fin = std::min(fin, longueurs.size());
    return std::accumulate(longueurs.begin() + static_cast<std::ptrdiff_t>(debut),
                           longueurs.begin() + static_cast<std::ptrdiff_t>(fin), 0.0);
}

bilan_trace calculer(const std::vector<point_bilan>& etapes, double seuil,
                     const fonctions_proj* proj) {
    bilan_trace calcul(seuil, proj);
    for (const point_bilan& etape : etapes) calcul.ajouter(etape);
    return calcul;
}

struct cas_trace {
    std::string nom;
    std::vector<point_bilan> etapes;
    double seuil;
    double distance;          // from geod's table, the joins left out
    double montee, descente;  // by hand, from the threshold rule
    std::string texte;
    std::string texte_sans_proj;
};

std::vector<cas_trace> cas_traces() {
    std::vector<cas_trace> cas;
    // The climbs reach the threshold at steps 15, 43, 53, 57, 61, 66 and 73 (5.3, 5.3, 5.5,
    // 6.5, 5.0, 5.5 and 5.0 m) and the descents at steps 30, 33 and 80 (5.3, 5.0 and 7.3 m).
    cas.push_back({"with_time.gpx",
                   {},
                   5,
                   somme(essais::bruxelles_geod),
                   38.1,
                   17.6,
                   "with_time.gpx : 2,23 km ; D+ 38 m ; D- 18 m ; altitude 103 à 138 m ; 7 min ; "
                   "80 étapes",
                   "with_time.gpx : D+ 38 m ; D- 18 m ; altitude 103 à 138 m ; 7 min ; "
                   "80 étapes"});
    ajouter(cas.back().etapes, essais::bruxelles, 0, 0);
    // With 10 m: climbs of 10.5 m at steps 56 (119.5 m) and 64 (130.0 m), nothing down.
    cas.push_back(
        {"with_time.gpx", cas.back().etapes, 10, somme(essais::bruxelles_geod), 21.0, 0,
         "with_time.gpx : 2,23 km ; D+ 21 m ; D- 0 m ; altitude 103 à 138 m ; 7 min ; 80 étapes",
         "with_time.gpx : D+ 21 m ; D- 0 m ; altitude 103 à 138 m ; 7 min ; 80 étapes"});
    cas.push_back({"garmin_connect.gpx",
                   {},
                   5,
                   somme(essais::garmin_connect_geod),
                   0,
                   0,
                   "garmin_connect.gpx : 0,01 km ; D+ 0 m ; D- 0 m ; altitude 1 068 à 1 069 m ; "
                   "0 min ; 3 étapes",
                   "garmin_connect.gpx : D+ 0 m ; D- 0 m ; altitude 1 068 à 1 069 m ; 0 min ; "
                   "3 étapes"});
    ajouter(cas.back().etapes, essais::garmin_connect, 0, 0);
    // Thousands of kilometres, 1 m at a time up: under the threshold.
    cas.push_back({"degres_signes.txt",
                   {},
                   5,
                   somme(essais::degres_signes_geod),
                   0,
                   0,
                   "degres_signes.txt : 11 154,56 km ; D+ 0 m ; D- 0 m ; altitude 1 235 à 1 239 m "
                   "; 4 min ; 5 étapes",
                   "degres_signes.txt : D+ 0 m ; D- 0 m ; altitude 1 235 à 1 239 m ; 4 min ; "
                   "5 étapes"});
    ajouter(cas.back().etapes, essais::degres_signes, 0, 0);
    // Two tracks joined, the second in two segments: no distance across the joins (9.736 m
    // between steps 40 and 41 of Brussels, 725 km from the Alps to Brussels); the altitude goes
    // on across them (958.8 m down from the Alps, as the Garmin file writes it); the times go back,
    // and no duration is told.
    cas.push_back({"jointes.gpx",
                   {},
                   5,
                   somme(essais::garmin_connect_geod) + somme(essais::bruxelles_geod, 0, 39) +
                       somme(essais::bruxelles_geod, 40),
                   38.1,
                   (1067.800048828125 - 109.0) + 17.6,
                   "jointes.gpx : 2,23 km ; D+ 38 m ; D- 976 m ; altitude 103 à 1 069 m ; "
                   "83 étapes ; 2 traces réunies ; 3 segments réunis",
                   "jointes.gpx : D+ 38 m ; D- 976 m ; altitude 103 à 1 069 m ; 83 étapes ; "
                   "2 traces réunies ; 3 segments réunis"});
    ajouter(cas.back().etapes, essais::garmin_connect, 4, 0);
    ajouter(cas.back().etapes, essais::bruxelles, 5, 0, 0, 40);
    ajouter(cas.back().etapes, essais::bruxelles, 5, 1, 40);
    return cas;
}

TEST(bilan, traces_reelles_au_metre_et_au_texte_pres) {
    ASSERT_NE(charger_proj(), nullptr);
    for (const cas_trace& c : cas_traces()) {
        SCOPED_TRACE(c.nom + " seuil " + std::to_string(c.seuil));
        bilan b = calculer(c.etapes, c.seuil, charger_proj()).resultat();
        ASSERT_TRUE(b.distance);
        // geod prints millimetres: a step's length is within half of one.
        EXPECT_NEAR(*b.distance, c.distance, 0.0005 * static_cast<double>(c.etapes.size()));
        ASSERT_TRUE(b.montee && b.descente);
        EXPECT_NEAR(*b.montee, c.montee, 1e-9);
        EXPECT_NEAR(*b.descente, c.descente, 1e-9);
        EXPECT_EQ(texte_bilan(c.nom, b), c.texte);

        // Without PROJ the distance is not known, and nothing else changes.
        bilan sans_proj = calculer(c.etapes, c.seuil, nullptr).resultat();
        EXPECT_FALSE(sans_proj.distance);
        EXPECT_EQ(texte_bilan(c.nom, sans_proj), c.texte_sans_proj);
    }
}

// Each step's length is geod's, to its millimetre.
TEST(bilan, chaque_pas_comme_geod) {
    struct trace {
        const std::vector<point_reel>& points;
        const std::vector<double>& geod;
    };
    for (const trace& t : {trace{essais::bruxelles, essais::bruxelles_geod},
                           trace{essais::garmin_connect, essais::garmin_connect_geod},
                           trace{essais::degres_signes, essais::degres_signes_geod}}) {
        ASSERT_EQ(t.geod.size() + 1, t.points.size());
        for (std::size_t i = 0; i + 1 < t.points.size(); ++i) {
            std::vector<point_bilan> pas;
            ajouter(pas, t.points, 0, 0, i, i + 2);
            bilan b = calculer(pas, 5, charger_proj()).resultat();
            ASSERT_TRUE(b.distance);
            EXPECT_NEAR(*b.distance, t.geod[i], 0.0005) << "pas " << i;
        }
    }
}

// The threshold rule on altitudes worked by hand, unknown ones skipped.
TEST(bilan, montee_et_descente_par_seuil) {
    struct cas {
        std::vector<std::optional<double>> altitudes;
        double seuil;
        std::optional<double> montee, descente, bas, haut;
    };
    const std::vector<cas> table = {
        // Under the threshold from the reference, however many small steps.
        {{100, 104.9, 101, 104.9}, 5, 0, 0, 100, 104.9},
        // Reached from the reference, not from the step before.
        {{100, 104.9, 105}, 5, 5, 0, 100, 105},
        // 8.2 - 3.2 falls short of 5 in binary numbers; the track says 5.0.
        {{3.2, 8.2}, 5, 5, 0, 3.2, 8.2},
        {{100, 95, 100, 95}, 5, 5, 10, 95, 100},
        {{std::nullopt, 200, std::nullopt, 194, std::nullopt}, 5, 0, 6, 194, 200},
        // A threshold of 0 counts every change.
        {{10, 10.5, 10.2, 11}, 0, 1.3, 0.3, 10, 11},
        {{1000, 1010, 1019.9}, 10, 10, 0, 1000, 1019.9},
        // No altitude: nothing known.
        {{std::nullopt, std::nullopt}, 5, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {{}, 5, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (std::size_t k = 0; k < table.size(); ++k) {
        SCOPED_TRACE("cas " + std::to_string(k));
        bilan_trace calcul(table[k].seuil, nullptr);
        for (const auto& altitude : table[k].altitudes)
            calcul.ajouter({45, 6, altitude, std::nullopt, 0, 0});
        bilan b = calcul.resultat();
        auto egal = [](std::optional<double> vu, std::optional<double> attendu) {
            ASSERT_EQ(vu.has_value(), attendu.has_value());
            if (attendu) {
                EXPECT_NEAR(*vu, *attendu, 1e-9);
            }
        };
        egal(b.montee, table[k].montee);
        egal(b.descente, table[k].descente);
        egal(b.altitude_min, table[k].bas);
        egal(b.altitude_max, table[k].haut);
    }
}

// The duration runs from the first time known to the last.
TEST(bilan, duree_des_temps_connus) {
    struct cas {
        std::vector<std::optional<std::int64_t>> temps;
        std::optional<std::int64_t> duree;
    };
    const std::vector<cas> table = {
        {{std::nullopt, 1000, std::nullopt, 1600, std::nullopt}, 600},
        {{1000, 1000}, 0},
        {{std::nullopt, 1000}, std::nullopt},
        {{2000, 1000}, std::nullopt},
        {{}, std::nullopt},
    };
    for (std::size_t k = 0; k < table.size(); ++k) {
        bilan_trace calcul(5, nullptr);
        for (const auto& temps : table[k].temps) calcul.ajouter({45, 6, std::nullopt, temps, 0, 0});
        EXPECT_EQ(calcul.resultat().duree, table[k].duree) << "cas " << k;
    }
}

// The text of figures given: every part's wording, what is left out, and the numbers' layout.
TEST(bilan, texte) {
    bilan exemple;
    exemple.distance = 3094;
    exemple.montee = 475;
    exemple.descente = 470.4;
    exemple.altitude_min = 1877.2;
    exemple.altitude_max = 2351.5;
    exemple.duree = 2 * 3600 + 13 * 60 + 29;
    exemple.etapes = 400;
    exemple.traces = exemple.segments = 2;

    struct cas {
        bilan b;
        std::string texte;
    };
    std::vector<cas> table;
    auto avec = [&](auto changer, std::string texte) {
        bilan b = exemple;
        changer(b);
        table.push_back({b, std::move(texte)});
    };
    avec([](bilan&) {},
         "trace.gpx : 3,09 km ; D+ 475 m ; D- 470 m ; altitude 1 877 à 2 352 m ; 2 h 13 min ; "
         "400 étapes ; 2 traces réunies");
    avec(
        [](bilan& b) {
            b = {};
            b.etapes = 1;
            b.traces = b.segments = 1;
        },
        "trace.gpx : 1 étape");
    avec(
        [](bilan& b) {
            b = {};
            b.traces = b.segments = 0;
        },
        "trace.gpx : 0 étape");
    avec(
        [](bilan& b) {
            b.distance = 1234567.891;
            b.altitude_min = -12.4;
            b.altitude_max = 3;
            b.duree = 45 * 60 + 10;
            b.etapes = 120;
            b.etapes_lues = 1234567;
            b.traces = 1;
            b.segments = 3;
        },
        "trace.gpx : 1 234,57 km ; D+ 475 m ; D- 470 m ; altitude -12 à 3 m ; 45 min ; "
        "120 étapes sur 1 234 567 ; 3 segments réunis");
    avec(
        [](bilan& b) {
            b.distance = 4.9;
            b.altitude_min = 35.2;
            b.altitude_max = 34.9;
            b.duree = 27 * 3600 + 20 * 60;
            b.traces = 3;
            b.segments = 5;
        },
        "trace.gpx : 0,00 km ; D+ 475 m ; D- 470 m ; altitude 35 m ; 1 j 3 h 20 min ; "
        "400 étapes ; 3 traces réunies ; 5 segments réunis");
    avec(
        [](bilan& b) {
            b.distance = 5;
            b.montee.reset();
            b.descente.reset();
            b.altitude_min.reset();
            b.altitude_max.reset();
            b.duree = 2 * 3600;
            b.traces = b.segments = 1;
        },
        "trace.gpx : 0,01 km ; 2 h ; 400 étapes");
    avec(
        [](bilan& b) {
            b.distance.reset();
            b.duree = 24 * 3600 + 29;
            b.traces = b.segments = 1;
        },
        "trace.gpx : D+ 475 m ; D- 470 m ; altitude 1 877 à 2 352 m ; 1 j ; 400 étapes");
    avec(
        [](bilan& b) {
            b.duree = 29;
            b.traces = b.segments = 1;
        },
        "trace.gpx : 3,09 km ; D+ 475 m ; D- 470 m ; altitude 1 877 à 2 352 m ; 0 min ; "
        "400 étapes");
    avec(
        [](bilan& b) {
            b.duree = 30 + 59 * 60;
            b.distance = 999995;
            b.traces = b.segments = 1;
        },
        "trace.gpx : 1 000,00 km ; D+ 475 m ; D- 470 m ; altitude 1 877 à 2 352 m ; 1 h ; "
        "400 étapes");
    for (const cas& c : table) EXPECT_EQ(texte_bilan("trace.gpx", c.b), c.texte);
}

}  // namespace
}  // namespace trelvix
