#include "conversion/bilan/douglas_peucker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace trelvix {

namespace {

// A step's distance from the straight piece from a to b, in metres; infinite when a position is
// unknown, so that the step is kept.
double ecart_au_segment(point_plan p, point_plan a, point_plan b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double longueur2 = dx * dx + dy * dy;
    double t = longueur2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / longueur2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double ecart = std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
    return std::isfinite(ecart) ? ecart : std::numeric_limits<double>::infinity();
}

// A distance as the ranking compares it: distances equal within rounding rank the same on every
// system, whose libraries (PROJ's projection, hypot) may differ in their last bits. Below a
// micrometre (a hundredth of the positions' last digit) it is noise: 0. Above, its last 12 bits
// are rounded off (to nearest, on the bits: a few instructions, for it runs for every distance
// measured), which leaves 41 bits, about 1e-12 relative. Steps whose distances are then equal
// are ranked by their place, as ties.
double ecart_classe(double ecart) {
    constexpr double bruit = 1e-6;  // metres
    constexpr std::uint64_t moitie = std::uint64_t{1} << 11, bas = (std::uint64_t{1} << 12) - 1;
    if (ecart < bruit) return 0;
    if (std::isinf(ecart)) return ecart;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &ecart, sizeof bits);
    bits = (bits + moitie) & ~bas;
    std::memcpy(&ecart, &bits, sizeof bits);
    return ecart;
}

// The piece of line from the kept step `debut` to the kept step `fin`, and the step between
// them farthest from it.
struct morceau {
    double ecart;  // the farthest step's, as the ranking compares it (ecart_classe)
    std::uint32_t plus_loin, debut, fin;
};

// The farthest step strictly between debut and fin (fin - debut >= 2). Of steps equally far,
// the one nearest the middle (the earlier of two as near): the steps of a GPS left in place, all
// at the same position, or of a straight line evenly cut, are then split in halves, not one at
// a time, which would take a time growing as the square of their number. `ecart_max`, when
// given, gets the greatest distance of a step between, as measured.
morceau plus_loin(const points_en_blocs& points, std::uint32_t debut, std::uint32_t fin,
                  double* ecart_max = nullptr) {
    morceau m{-1, debut + 1, debut, fin};
    double plus_grand = 0;
    const std::uint64_t milieu2 = std::uint64_t{debut} + fin;  // twice the middle
    auto du_milieu = [milieu2](std::uint32_t i) {
        std::uint64_t i2 = 2 * std::uint64_t{i};
        return i2 > milieu2 ? i2 - milieu2 : milieu2 - i2;
    };
    for (std::uint32_t i = debut + 1; i < fin; ++i) {
        const double mesure = ecart_au_segment(points[i], points[debut], points[fin]);
        const double e = ecart_classe(mesure);
        plus_grand = std::max(plus_grand, mesure);
        if (e > m.ecart || (e == m.ecart && du_milieu(i) < du_milieu(m.plus_loin))) {
            m.ecart = e;
            m.plus_loin = i;
        }
    }
    if (ecart_max) *ecart_max = plus_grand;
    return m;
}

// The segment starting at debuts[k] ends at this step.
std::uint32_t fin_segment(const points_plans& points, std::size_t k) {
    const auto& debuts = points.debuts_segments();
    return (k + 1 < debuts.size() ? debuts[k + 1]
                                  : static_cast<std::uint32_t>(points.points().size())) -
           1;
}

// The waiting piece whose step comes next: the farthest, the earlier step on a tie.
bool avant(const morceau& a, const morceau& b) {
    if (a.ecart != b.ecart) return a.ecart < b.ecart;
    return a.plus_loin > b.plus_loin;
}

}  // namespace

std::optional<rangs_douglas_peucker> classer_douglas_peucker(const points_plans& points) {
    if (!points.disponible()) return std::nullopt;
    const points_en_blocs& p = points.points();
    rangs_douglas_peucker classement;
    classement.rangs.assign(p.size(), 0);
    std::uint32_t rang = 0;
    std::vector<morceau> en_attente;
    // Pieces with a step inside do not share a step: at most one for two steps.
    en_attente.reserve(p.size() / 2 + 1);
    auto attendre = [&](std::uint32_t debut, std::uint32_t fin) {
        if (fin - debut < 2) return;
        en_attente.push_back(plus_loin(p, debut, fin));
        std::push_heap(en_attente.begin(), en_attente.end(), avant);
    };
    for (std::size_t k = 0; k < points.debuts_segments().size(); ++k) {
        std::uint32_t debut = points.debuts_segments()[k], fin = fin_segment(points, k);
        classement.rangs[debut] = rang++;
        if (fin != debut) classement.rangs[fin] = rang++;
    }
    classement.extremites = rang;
    for (std::size_t k = 0; k < points.debuts_segments().size(); ++k)
        attendre(points.debuts_segments()[k], fin_segment(points, k));
    while (!en_attente.empty()) {
        std::pop_heap(en_attente.begin(), en_attente.end(), avant);
        morceau m = en_attente.back();
        en_attente.pop_back();
        classement.rangs[m.plus_loin] = rang++;
        attendre(m.debut, m.plus_loin);
        attendre(m.plus_loin, m.fin);
    }
    return classement;
}

std::vector<std::uint32_t> garder_premiers(const rangs_douglas_peucker& classement, std::size_t n) {
    std::size_t gardes = std::max<std::size_t>(n, classement.extremites);
    std::vector<std::uint32_t> indices;
    indices.reserve(std::min(gardes, classement.rangs.size()));
    for (std::size_t i = 0; i < classement.rangs.size(); ++i)
        if (classement.rangs[i] < gardes) indices.push_back(static_cast<std::uint32_t>(i));
    return indices;
}

std::optional<std::vector<std::uint32_t>> garder_ecart(const points_plans& points, double ecart) {
    if (!points.disponible()) return std::nullopt;
    const points_en_blocs& p = points.points();
    std::vector<bool> garde(p.size(), false);
    struct piece {
        std::uint32_t debut, fin;
    };
    std::vector<piece> a_voir;
    for (std::size_t k = 0; k < points.debuts_segments().size(); ++k) {
        std::uint32_t debut = points.debuts_segments()[k], fin = fin_segment(points, k);
        garde[debut] = garde[fin] = true;
        a_voir.push_back({debut, fin});
        while (!a_voir.empty()) {
            piece morceau_vu = a_voir.back();
            a_voir.pop_back();
            if (morceau_vu.fin - morceau_vu.debut < 2) continue;
            // Measured, not as ranked: no step farther than `ecart` is ever dropped.
            double ecart_max = 0;
            morceau m = plus_loin(p, morceau_vu.debut, morceau_vu.fin, &ecart_max);
            if (!(ecart_max > ecart)) continue;
            garde[m.plus_loin] = true;
            a_voir.push_back({morceau_vu.debut, m.plus_loin});
            a_voir.push_back({m.plus_loin, morceau_vu.fin});
        }
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<std::size_t>(std::count(garde.begin(), garde.end(), true)));
    for (std::size_t i = 0; i < p.size(); ++i)
        if (garde[i]) indices.push_back(static_cast<std::uint32_t>(i));
    return indices;
}

}  // namespace trelvix
