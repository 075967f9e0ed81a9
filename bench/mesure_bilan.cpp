// What the summary and the thinning cost: a million steps of a walk (random turns, an altitude
// and a time at each step, one segment), in memory, through bilan_trace and through the
// thinning (the steps laid in their plane, Douglas–Peucker's ranks, --points 1000, --ecart 5);
// the medians of a few runs, per step. Then the ranks of a GPS left in place.
//   mesure_bilan
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/mediane.h"
#include "conversion/bilan/bilan_trace.h"
#include "conversion/bilan/douglas_peucker.h"
#include "conversion/bilan/texte_bilan.h"

using namespace trelvix;

namespace {

constexpr std::size_t million = 1'000'000;
constexpr int essais = 5;

std::vector<point_bilan> marche(std::size_t n) {
    std::vector<point_bilan> etapes;
    etapes.reserve(n);
    std::minstd_rand hasard(38);
    std::uniform_real_distribution<double> virage(-0.5, 0.5), pente(-1.5, 1.5);
    double latitude = 45, longitude = 6, altitude = 1500, cap = 0;
    for (std::size_t i = 0; i < n; ++i) {
        cap += virage(hasard);
        latitude += 1e-4 * std::cos(cap);
        longitude += 1.4e-4 * std::sin(cap);
        // Up and down hills of a few hundred metres, with the GPS's noise.
        altitude = 1500 + 400 * std::sin(static_cast<double>(i) / 3000) + pente(hasard);
        etapes.push_back({latitude, longitude, altitude,
                          1'700'000'000 + static_cast<std::int64_t>(i) * 5, 0, 0});
    }
    return etapes;
}

// Nanoseconds a step of `travail`, the median of the runs.
template <typename F>
double par_etape(F travail) {
    std::vector<double> durees;
    for (int k = 0; k < essais; ++k) {
        auto debut = std::chrono::steady_clock::now();
        travail();
        std::chrono::duration<double, std::nano> duree = std::chrono::steady_clock::now() - debut;
        durees.push_back(duree.count() / million);
    }
    return banc::mediane(durees);
}

}  // namespace

int main() {
    if (!charger_proj()) {
        std::fprintf(stderr, "mesure_bilan : bibliothèque PROJ absente\n");
        return 2;
    }
    const std::vector<point_bilan> etapes = marche(million);
    std::string texte;
    double bilan_ns = par_etape([&] {
        bilan_trace calcul;
        for (const point_bilan& etape : etapes) calcul.ajouter(etape);
        texte = texte_bilan("marche.gpx", calcul.resultat());
    });
    std::size_t premiers = 0, ecart = 0;
    std::vector<double> plans, rangs, ecarts;
    for (int k = 0; k < essais; ++k) {
        auto t0 = std::chrono::steady_clock::now();
        points_plans points;
        for (const point_bilan& etape : etapes) points.ajouter(etape);
        auto t1 = std::chrono::steady_clock::now();
        auto classement = classer_douglas_peucker(points);
        premiers = garder_premiers(*classement, 1000).size();
        auto t2 = std::chrono::steady_clock::now();
        ecart = garder_ecart(points, 5)->size();
        auto t3 = std::chrono::steady_clock::now();
        using ns = std::chrono::duration<double, std::nano>;
        plans.push_back(ns(t1 - t0).count() / million);
        rangs.push_back(ns(t2 - t1).count() / million);
        ecarts.push_back(ns(t3 - t2).count() / million);
    }
    double plans_ns = banc::mediane(plans), rangs_ns = banc::mediane(rangs),
           ecart_ns = banc::mediane(ecarts);
    std::printf("1 000 000 étapes, médianes de %d essais, par étape :\n", essais);
    std::printf("  bilan (distance, D+/D-, altitudes, durée)   %7.1f ns\n", bilan_ns);
    std::printf("    %s\n", texte.c_str());
    std::printf("  étapes dans leur plan (PROJ, aeqd)           %7.1f ns\n", plans_ns);
    std::printf("  rangs de Douglas-Peucker + --points 1000     %7.1f ns (%zu gardées)\n", rangs_ns,
                premiers);
    std::printf("  --ecart 5                                    %7.1f ns (%zu gardées)\n", ecart_ns,
                ecart);
    // A GPS left in place: a million times the same position, every step as far from the line.
    {
        points_plans sur_place;
        for (std::size_t i = 0; i < million; ++i) sur_place.ajouter(etapes.front());
        double sur_place_ns = par_etape([&] { classer_douglas_peucker(sur_place); });
        std::printf("  rangs, un million de fois la même position   %7.1f ns\n", sur_place_ns);
    }
    return 0;
}
