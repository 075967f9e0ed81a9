#include "window/commun/dessiner_apercu.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "window/commun/places_apercu.h"
#include "window/commun/plan_apercu.h"
#include "window/commun/textes_apercu.h"

namespace trelvix {

namespace {

bool a_position(const point_echantillon& p) {
    return std::isfinite(p.latitude) && std::isfinite(p.longitude);
}

struct boite {
    double gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    double droite() const { return gauche + largeur; }
    double bas() const { return haut + hauteur; }
};

void cadrer(dessin_apercu& dessin, const boite& b) {
    dessin.traits.push_back({sorte_trait::cadre,
                             false,
                             {{b.gauche, b.haut},
                              {b.droite(), b.haut},
                              {b.droite(), b.bas()},
                              {b.gauche, b.bas()},
                              {b.gauche, b.haut}}});
}

void ecrire(dessin_apercu& dessin, std::string texte, double x, double y,
            alignement_texte alignement) {
    dessin.textes.push_back({std::move(texte), {x, y}, alignement});
}

// The largest of 1, 2 or 5 times a power of ten that is no longer than `plus_long`.
double longueur_ronde(double plus_long) {
    const double puissance = std::pow(10.0, std::floor(std::log10(plus_long)));
    for (double facteur : {5.0, 2.0, 1.0})
        if (facteur * puissance <= plus_long) return facteur * puissance;
    return puissance;
}

// The steps laid in the plane, and the scale that fits them in the outline's room.
struct plan_trace {
    std::vector<std::optional<plan_apercu::xy>> xy;  // in metres; none without a position
    double metres_par_pixel = 1;
    double centre_x = 0, centre_y = 0;  // the plane's point at the room's middle
};

// The middle of the steps' extent in degrees (across the antimeridian, the shorter way).
plan_apercu::geographique milieu(const std::vector<point_echantillon>& points) {
    double sud = 90, nord = -90, ouest = 180, est = -180;
    for (const point_echantillon& p : points) {
        if (!a_position(p)) continue;
        sud = std::min(sud, p.latitude);
        nord = std::max(nord, p.latitude);
        ouest = std::min(ouest, p.longitude);
        est = std::max(est, p.longitude);
    }
    return {(sud + nord) / 2, (ouest + est) / 2};
}

std::optional<plan_trace> poser(const std::vector<point_echantillon>& points,
                                const plan_apercu& plan, const boite& place) {
    plan_trace pose;
    double x_min = std::numeric_limits<double>::infinity(), x_max = -x_min;
    double y_min = x_min, y_max = -x_min;
    for (const point_echantillon& p : points) {
        std::optional<plan_apercu::xy> xy;
        if (a_position(p)) {
            const plan_apercu::xy projete = plan.projeter(p.latitude, p.longitude);
            if (std::isfinite(projete.x) && std::isfinite(projete.y)) {
                xy = projete;
                x_min = std::min(x_min, projete.x);
                x_max = std::max(x_max, projete.x);
                y_min = std::min(y_min, projete.y);
                y_max = std::max(y_max, projete.y);
            }
        }
        pose.xy.push_back(xy);
    }
    if (!(x_min <= x_max)) return std::nullopt;
    // A track within a metre is drawn at a metre a pixel.
    pose.metres_par_pixel =
        std::max({(x_max - x_min) / place.largeur, (y_max - y_min) / place.hauteur, 1e-3});
    pose.centre_x = (x_min + x_max) / 2;
    pose.centre_y = (y_min + y_max) / 2;
    return pose;
}

point_dessin en_pixels(const plan_trace& pose, const boite& place, const plan_apercu::xy& xy) {
    return {place.gauche + place.largeur / 2 + (xy.x - pose.centre_x) / pose.metres_par_pixel,
            place.haut + place.hauteur / 2 - (xy.y - pose.centre_y) / pose.metres_par_pixel};
}

// Each segment a line; between the last step of one and the first of the next, a dashed one.
void tracer(dessin_apercu& dessin, const std::vector<point_echantillon>& points,
            const plan_trace& pose, const boite& place) {
    const std::size_t premier_trait = dessin.traits.size();
    std::optional<std::size_t> precedent;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (!pose.xy[k]) continue;
        const point_dessin ici = en_pixels(pose, place, *pose.xy[k]);
        const bool meme_segment = precedent && points[*precedent].trace == points[k].trace &&
                                  points[*precedent].segment == points[k].segment;
        if (precedent && !meme_segment) {
            dessin.traits.push_back(
                {sorte_trait::jonction, true, {dessin.traits.back().points.back(), ici}});
        }
        if (!meme_segment) dessin.traits.push_back({sorte_trait::trace, false, {}});
        dessin.traits.back().points.push_back(ici);
        precedent = k;
    }
    dessin.marques.push_back({sorte_marque::depart, dessin.traits[premier_trait].points.front()});
    dessin.marques.push_back({sorte_marque::arrivee, dessin.traits.back().points.back()});
}

// The scale bar at the bottom left, a quarter of the room at most, its length beside it.
void echelle(dessin_apercu& dessin, const plan_trace& pose, const boite& cadre) {
    const double longueur = longueur_ronde(pose.metres_par_pixel * cadre.largeur / 4);
    const double pixels = longueur / pose.metres_par_pixel;
    const double x = cadre.gauche + 8, y = cadre.bas() - 8;
    dessin.traits.push_back(
        {sorte_trait::echelle, false, {{x, y - 4}, {x, y}, {x + pixels, y}, {x + pixels, y - 4}}});
    ecrire(dessin, texte_longueur(longueur), x + pixels + 4, y - hauteur_ligne_texte + 2,
           alignement_texte::gauche);
}

// How far from the track's centre a corner of the frame may lie and still be named by the
// plane's own position: a quarter of the way round the Earth. Beyond it (a track spread over
// the world, a wrong UTM zone) the plane is folded far from its centre, and the corners are
// named by the track's extent instead: its northmost latitude and westmost longitude, its
// southmost and eastmost.
constexpr double rayon_des_coins = 1.0e7;

// The corners' coordinates: the frame's top left and bottom right.
void coins(dessin_apercu& dessin, const std::vector<point_echantillon>& points,
           const plan_trace& pose, const plan_apercu& plan, const boite& place,
           const boite& cadre) {
    const auto dans_le_plan = [&](double x, double y) {
        return std::pair{
            pose.centre_x + (x - place.gauche - place.largeur / 2) * pose.metres_par_pixel,
            pose.centre_y - (y - place.haut - place.hauteur / 2) * pose.metres_par_pixel};
    };
    const auto [x1, y1] = dans_le_plan(cadre.gauche, cadre.haut);
    const auto [x2, y2] = dans_le_plan(cadre.droite(), cadre.bas());
    plan_apercu::geographique haut_gauche{}, bas_droite{};
    if (std::max(std::hypot(x1, y1), std::hypot(x2, y2)) <= rayon_des_coins) {
        haut_gauche = plan.inverser(x1, y1);
        bas_droite = plan.inverser(x2, y2);
    } else {
        haut_gauche = {-90, 180};
        bas_droite = {90, -180};
        for (const point_echantillon& p : points) {
            if (!a_position(p)) continue;
            haut_gauche = {std::max(haut_gauche.latitude, p.latitude),
                           std::min(haut_gauche.longitude, p.longitude)};
            bas_droite = {std::min(bas_droite.latitude, p.latitude),
                          std::max(bas_droite.longitude, p.longitude)};
        }
    }
    ecrire(dessin, texte_coordonnees(haut_gauche.latitude, haut_gauche.longitude), cadre.gauche + 3,
           cadre.haut + 2, alignement_texte::gauche);
    ecrire(dessin, texte_coordonnees(bas_droite.latitude, bas_droite.longitude), cadre.droite() - 3,
           cadre.bas() - hauteur_ligne_texte - 2, alignement_texte::droite);
}

// Altitude against distance: the steps with both, the axes and their figures.
void profil(dessin_apercu& dessin, const std::vector<point_echantillon>& points,
            const bilan& resume, const boite& cadre) {
    const double distance = *resume.distance;
    const double bas = *resume.altitude_min, haut = *resume.altitude_max;
    const boite place{cadre.gauche + 52, cadre.haut + 10, cadre.largeur - 62, cadre.hauteur - 30};
    dessin.traits.push_back(
        {sorte_trait::cadre,
         false,
         {{place.gauche, place.haut}, {place.gauche, place.bas()}, {place.droite(), place.bas()}}});
    trait_dessin ligne{sorte_trait::profil, false, {}};
    for (const point_echantillon& p : points) {
        if (!std::isfinite(p.altitude) || !std::isfinite(p.distance)) continue;
        const double x = place.gauche + p.distance / distance * place.largeur;
        const double y = haut > bas
                             ? place.bas() - (p.altitude - bas) / (haut - bas) * place.hauteur
                             : place.haut + place.hauteur / 2;
        ligne.points.push_back({x, y});
    }
    dessin.traits.push_back(std::move(ligne));
    ecrire(dessin, texte_altitude(haut), place.gauche - 4, place.haut - 6,
           alignement_texte::droite);
    ecrire(dessin, texte_altitude(bas), place.gauche - 4, place.bas() - 7,
           alignement_texte::droite);
    ecrire(dessin, "0", place.gauche, place.bas() + 3, alignement_texte::centre);
    ecrire(dessin, texte_kilometres(distance), place.droite(), place.bas() + 3,
           alignement_texte::droite);
}

bool profil_possible(const bilan& resume) {
    return resume.distance && *resume.distance > 0 && resume.altitude_min && resume.altitude_max;
}

}  // namespace

dessin_apercu dessiner_apercu(const std::vector<point_echantillon>& points, const bilan& resume,
                              const fonctions_proj* proj) {
    dessin_apercu dessin;
    const bool avec_profil = profil_possible(resume);
    const boite cadre{0, 0,
                      static_cast<double>(avec_profil ? largeur_plan_avec_profil : largeur_apercu),
                      static_cast<double>(hauteur_dessin)};
    const bool une_position = std::any_of(points.begin(), points.end(), a_position);
    if (!une_position) {
        ecrire(dessin, std::string(texte_sans_point), cadre.largeur / 2,
               (cadre.hauteur - hauteur_ligne_texte) / 2, alignement_texte::centre);
        return dessin;
    }
    cadrer(dessin, cadre);
    const plan_apercu::geographique centre = milieu(points);
    const std::optional<plan_apercu> plan =
        plan_apercu::centre_sur(centre.latitude, centre.longitude, proj);
    // Room for the corners' texts above and below, and the scale bar's.
    const boite place{cadre.gauche + 12, cadre.haut + 20, cadre.largeur - 24, cadre.hauteur - 44};
    const std::optional<plan_trace> pose = plan ? poser(points, *plan, place) : std::nullopt;
    if (!pose) {
        ecrire(dessin, std::string(texte_sans_proj), cadre.largeur / 2,
               (cadre.hauteur - hauteur_ligne_texte) / 2, alignement_texte::centre);
        return dessin;
    }
    tracer(dessin, points, *pose, place);
    echelle(dessin, *pose, cadre);
    coins(dessin, points, *pose, *plan, place, cadre);
    if (avec_profil) {
        const double gauche = largeur_plan_avec_profil + ecart_plan_profil;
        const boite cadre_profil{gauche, 0, largeur_apercu - gauche,
                                 static_cast<double>(hauteur_dessin)};
        cadrer(dessin, cadre_profil);
        profil(dessin, points, resume, cadre_profil);
    }
    return dessin;
}

}  // namespace trelvix
