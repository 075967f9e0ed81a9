// The preview's drawing model, without a window: real tracks and generated ones read as the
// window reads them, the shapes checked against the ellipsoid's distances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/bilan/bilan_trace.h"
#include "conversion/bilan/point_bilan.h"
#include "conversion/bilan/texte_bilan.h"
#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/lecture/bibliotheque_proj.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/operations_defaillantes.h"
#include "window/commun/calcul_apercu.h"
#include "window/commun/echantillon_trace.h"
#include "window/commun/places_apercu.h"
#include "window/commun/textes_apercu.h"

namespace trelvix::essais {
namespace {

const std::string traces_gpx = TRELVIX_TRACES_GPX;
const std::string traces_pcx5 = TRELVIX_TRACES;

std::vector<const trait_dessin*> traits_de(const dessin_apercu& dessin, sorte_trait sorte) {
    std::vector<const trait_dessin*> trouves;
    for (const trait_dessin& trait : dessin.traits)
        if (trait.sorte == sorte) trouves.push_back(&trait);
    return trouves;
}

double longueur(const std::vector<point_dessin>& points) {
    double somme = 0;
    for (std::size_t k = 1; k < points.size(); ++k)
        somme += std::hypot(points[k].x - points[k - 1].x, points[k].y - points[k - 1].y);
    return somme;
}

// Metres a pixel, read off the scale bar: its length in metres as its text says it, over its
// length in pixels.
double metres_par_pixel(const dessin_apercu& dessin) {
    const std::vector<const trait_dessin*> echelle = traits_de(dessin, sorte_trait::echelle);
    EXPECT_EQ(echelle.size(), 1u);
    const double pixels = echelle.front()->points[2].x - echelle.front()->points[1].x;
    // Its text stands just right of it.
    for (const texte_dessin& texte : dessin.textes) {
        if (std::abs(texte.place.x - (echelle.front()->points[2].x + 4)) > 0.5) continue;
        double nombre = 0;
        char unite[4] = {};
        std::string sans_blancs;
        for (char c : texte.texte)
            if (c != ' ') sans_blancs += c;
        EXPECT_EQ(std::sscanf(sans_blancs.c_str(), "%lf%3s", &nombre, unite), 2) << texte.texte;
        return (std::string(unite) == "km" ? 1000 * nombre : nombre) / pixels;
    }
    ADD_FAILURE() << "pas de texte à l'échelle";
    return 0;
}

// The geodesic between two positions on the WGS 84 ellipsoid, through PROJ.
double geodesique(double lat1, double lon1, double lat2, double lon2) {
    const fonctions_proj* proj = charger_proj();
    geod_geodesic ellipsoide{};
    proj->geodesique_init(&ellipsoide, 6378137.0, 1 / 298.257223563);
    double s = 0;
    proj->geodesique_inverse(&ellipsoide, lat1, lon1, lat2, lon2, &s, nullptr, nullptr);
    return s;
}

// A GPX 1.1 track of the positions given, one segment, in the layout gpx.studio writes.
std::string gpx_de(const std::vector<std::pair<double, double>>& positions) {
    std::string texte =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" version=\"1.1\" "
        "creator=\"https://gpx.studio\">\n    <trk>\n        <trkseg>\n";
    char ligne[160];
    for (const auto& [latitude, longitude] : positions) {
        std::snprintf(ligne, sizeof ligne,
                      "            <trkpt lat=\"%.7f\" lon=\"%.7f\">\n            </trkpt>\n",
                      latitude, longitude);
        texte += ligne;
    }
    return texte + "        </trkseg>\n    </trk>\n</gpx>\n";
}

TEST(calcul_apercu, segments_et_jonctions_pointillees_d_une_vraie_trace) {
    // gpx.studio's test track: two tracks of two segments each, 79 steps.
    const apercu vu =
        calculer_apercu(traces_gpx + "/gpxstudio_traces_et_segments.gpx", "t.gpx", {});
    const auto segments = traits_de(vu.dessin, sorte_trait::trace);
    const auto jonctions = traits_de(vu.dessin, sorte_trait::jonction);
    ASSERT_EQ(segments.size(), 4u);
    ASSERT_EQ(jonctions.size(), 3u);
    const std::size_t etapes[] = {16, 34, 19, 10};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(segments[k]->pointille);
        EXPECT_EQ(segments[k]->points.size(), etapes[k]);
        if (k == 3) break;
        EXPECT_TRUE(jonctions[k]->pointille);
        ASSERT_EQ(jonctions[k]->points.size(), 2u);
        EXPECT_EQ(jonctions[k]->points[0].x, segments[k]->points.back().x);
        EXPECT_EQ(jonctions[k]->points[0].y, segments[k]->points.back().y);
        EXPECT_EQ(jonctions[k]->points[1].x, segments[k + 1]->points.front().x);
        EXPECT_EQ(jonctions[k]->points[1].y, segments[k + 1]->points.front().y);
    }
    ASSERT_EQ(vu.dessin.marques.size(), 2u);
    EXPECT_EQ(vu.dessin.marques[0].sorte, sorte_marque::depart);
    EXPECT_EQ(vu.dessin.marques[0].centre.x, segments.front()->points.front().x);
    EXPECT_EQ(vu.dessin.marques[1].sorte, sorte_marque::arrivee);
    EXPECT_EQ(vu.dessin.marques[1].centre.y, segments.back()->points.back().y);
    // It goes south-east: the end is below and right of the start.
    EXPECT_GT(vu.dessin.marques[1].centre.y, vu.dessin.marques[0].centre.y);
    EXPECT_GT(vu.dessin.marques[1].centre.x, vu.dessin.marques[0].centre.x);
    EXPECT_EQ(vu.resume,
              "t.gpx : 2,13 km ; D+ 38 m ; D- 18 m ; altitude 103 à 138 m ; 79 étapes ; 2 traces "
              "réunies ; 4 segments réunis");
    EXPECT_EQ(vu.non_repris, "");
}

// The outline's length in pixels, times the scale bar's metres a pixel, is the distance along
// the segments on the ellipsoid (the summary's): within half a percent, the rest being the
// plane's own small distortion and the joins, which count no distance.
TEST(calcul_apercu, echelle_de_la_barre_egale_a_la_distance_parcourue) {
    const apercu vu =
        calculer_apercu(traces_gpx + "/gpxstudio_traces_et_segments.gpx", "t.gpx", {});
    double pixels = 0;
    for (const trait_dessin* segment : traits_de(vu.dessin, sorte_trait::trace))
        pixels += longueur(segment->points);
    const double metres = pixels * metres_par_pixel(vu.dessin);
    EXPECT_NEAR(metres, 2130, 2130 * 0.005 + 5);  // the summary's "2,13 km"
}

// Equal distances are equal lengths: at 60° north a degree of longitude is half a degree of
// latitude, which a plain plot of the degrees would draw twice as long. North is up: a track
// going north goes up the drawing.
TEST(calcul_apercu, a_l_echelle_et_le_nord_en_haut) {
    for (const double latitude : {0.0, 45.0, 60.0, -70.0}) {
        SCOPED_TRACE(latitude);
        dossier_temporaire dossier;
        // 2 km east, then 2 km north (in degrees from the ellipsoid's radii, near enough: the
        // test measures the true lengths).
        const double d_lat = 2000 / 111'000.0;
        const double d_lon = 2000 / (111'000.0 * std::cos(latitude * M_PI / 180));
        const std::vector<std::pair<double, double>> positions = {
            {latitude, 6.0}, {latitude, 6.0 + d_lon}, {latitude + d_lat, 6.0 + d_lon}};
        ecrire_fichier(dossier / "l.gpx", gpx_de(positions));
        const apercu vu = calculer_apercu(dossier / "l.gpx", "l.gpx", {});
        const auto segments = traits_de(vu.dessin, sorte_trait::trace);
        ASSERT_EQ(segments.size(), 1u);
        const std::vector<point_dessin>& p = segments[0]->points;
        ASSERT_EQ(p.size(), 3u);
        const double est = geodesique(latitude, 6.0, latitude, 6.0 + d_lon);
        const double nord = geodesique(latitude, 6.0 + d_lon, latitude + d_lat, 6.0 + d_lon);
        const double pixels_est = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
        const double pixels_nord = std::hypot(p[2].x - p[1].x, p[2].y - p[1].y);
        EXPECT_NEAR(pixels_est / pixels_nord, est / nord, 0.005);
        EXPECT_NEAR(pixels_est * metres_par_pixel(vu.dessin), est, est * 0.005);
        // East goes right, north goes up, each within a tenth of a degree.
        EXPECT_GT(p[1].x - p[0].x, 0);
        EXPECT_LT(std::abs(p[1].y - p[0].y), pixels_est * 0.002);
        EXPECT_LT(p[2].y - p[1].y, 0);
        EXPECT_LT(std::abs(p[2].x - p[1].x), pixels_nord * 0.002);
    }
}

// A corner's label, "50,79223° N 4,39176° E", as signed degrees.
std::pair<double, double> degres_du_coin(const std::string& texte) {
    double latitude = 0, longitude = 0;
    char nord_sud = 0, est_ouest = 0;
    std::string points = texte;
    for (char& c : points)
        if (c == ',') c = '.';
    EXPECT_EQ(std::sscanf(points.c_str(), "%lf\xC2\xB0 %c %lf\xC2\xB0 %c", &latitude, &nord_sud,
                          &longitude, &est_ouest),
              4)
        << texte;
    return {nord_sud == 'S' ? -latitude : latitude, est_ouest == 'O' ? -longitude : longitude};
}

// The corners' labels: the top left north and west of every position, the bottom right south
// and east of every one, for a walk as for a track spread over the world (a wrong UTM zone),
// where the frame's corners lie beyond what a plane centred on the track can show.
TEST(calcul_apercu, coins_au_nord_ouest_et_au_sud_est_de_la_trace) {
    const std::vector<std::vector<std::pair<double, double>>> traces = {
        {{45.0, 6.0}, {45.01, 6.02}, {45.005, 6.03}},
        {{39.0, -98.0}, {48.85, 2.35}, {-33.87, 151.2}, {78.0, 15.0}},
    };
    for (const auto& positions : traces) {
        SCOPED_TRACE(positions.size());
        dossier_temporaire dossier;
        ecrire_fichier(dossier / "c.gpx", gpx_de(positions));
        const apercu vu = calculer_apercu(dossier / "c.gpx", "c.gpx", {});
        std::vector<std::pair<double, double>> coins;
        for (const texte_dessin& texte : vu.dessin.textes)
            if (texte.texte.find("\xC2\xB0") != std::string::npos)
                coins.push_back(degres_du_coin(texte.texte));
        ASSERT_EQ(coins.size(), 2u);
        const auto [haut, gauche] = coins[0];
        const auto [bas, droite] = coins[1];
        for (const auto& [latitude, longitude] : positions) {
            EXPECT_GE(haut, latitude - 1e-5);
            EXPECT_LE(gauche, longitude + 1e-5);
            EXPECT_LE(bas, latitude + 1e-5);
            EXPECT_GE(droite, longitude - 1e-5);
        }
    }
}

// The outline fits its room: every point inside the frame, the longer extent filling it.
TEST(calcul_apercu, le_trace_tient_dans_son_cadre) {
    for (const std::string& trace :
         {traces_gpx + "/gpxstudio_traces_et_segments.gpx", traces_pcx5 + "/utm.txt",
          traces_pcx5 + "/route.txt", traces_gpx + "/garmin_connect.gpx"}) {
        SCOPED_TRACE(trace);
        const apercu vu = calculer_apercu(trace, "t", {});
        const trait_dessin& cadre = vu.dessin.traits.front();
        ASSERT_EQ(cadre.sorte, sorte_trait::cadre);
        const double droite = cadre.points[2].x, bas = cadre.points[2].y;
        for (const trait_dessin* segment : traits_de(vu.dessin, sorte_trait::trace))
            for (const point_dessin& p : segment->points) {
                EXPECT_GT(p.x, 0);
                EXPECT_LT(p.x, droite);
                EXPECT_GT(p.y, 0);
                EXPECT_LT(p.y, bas);
            }
        // The corners' coordinates: top left and bottom right.
        ASSERT_GE(vu.dessin.textes.size(), 3u);
    }
}

// The profile of a track with altitudes: altitude against the distance along it, its axes
// labelled with the lowest and highest altitudes and the distance; none without altitudes.
TEST(calcul_apercu, profil_seulement_avec_des_altitudes) {
    const apercu avec =
        calculer_apercu(traces_gpx + "/gpxstudio_traces_et_segments.gpx", "t.gpx", {});
    const auto profil = traits_de(avec.dessin, sorte_trait::profil);
    ASSERT_EQ(profil.size(), 1u);
    EXPECT_EQ(profil[0]->points.size(), 79u);
    // Distance grows along it; the highest altitude (138 m) is at the top of its room, the
    // lowest (103 m) at the bottom.
    for (std::size_t k = 1; k < profil[0]->points.size(); ++k)
        EXPECT_GE(profil[0]->points[k].x, profil[0]->points[k - 1].x);
    const auto [haut, bas] =
        std::minmax_element(profil[0]->points.begin(), profil[0]->points.end(),
                            [](const point_dessin& a, const point_dessin& b) { return a.y < b.y; });
    std::vector<std::string> textes;
    for (const texte_dessin& texte : avec.dessin.textes) textes.push_back(texte.texte);
    for (const char* attendu : {"138 m", "103 m", "2,13 km", "0"})
        EXPECT_NE(std::find(textes.begin(), textes.end(), attendu), textes.end()) << attendu;
    EXPECT_LT(haut->y, bas->y);
    EXPECT_EQ(
        profil[0]->points.front().x,
        std::min_element(profil[0]->points.begin(), profil[0]->points.end(),
                         [](const point_dessin& a, const point_dessin& b) { return a.x < b.x; })
            ->x);

    const apercu sans = calculer_apercu(traces_pcx5 + "/utm.txt", "utm.txt", {});
    EXPECT_TRUE(traits_de(sans.dessin, sorte_trait::profil).empty());
}

// What the itinéraire leaves aside, in a few words; a track without a step draws nothing but
// "Aucun point de trace".
TEST(calcul_apercu, non_repris_et_trace_sans_point) {
    dossier_temporaire dossier;
    // A PCX5 file as MapSource and the GPS write them: its waypoints, then a route of two of
    // them, then the track (the route is left aside, the track taken).
    ecrire_fichier(
        dossier / "complet.txt",
        "H  SOFTWARE NAME & VERSION\r\nI  PCX5 2.09\r\n\r\n"
        "H  R DATUM                IDX DA            DF            DX            DY            "
        "DZ\r\n"
        "M  G WGS 84               121 +0.000000e+00 +0.000000e+00 +0.000000e+00 +0.000000e+00 "
        "+0.000000e+00\r\n\r\nH  COORDINATE SYSTEM\r\nU  LAT LON DEG\r\n\r\n"
        "H  IDNT   LATITUDE    LONGITUDE    DATE      TIME     ALT   DESCRIPTION\r\n"
        "W  CASCI1 +43.6569939 +011.1877604 13-AUG-00 16:35:28 -9999 SAN CASCIANO\r\n"
        "W  GREVE1 +43.5838000 +011.3164000 13-AUG-00 16:35:28 -9999 GREVE IN CHIANTI\r\n\r\n"
        "R  01 TOSCANE\r\n\r\n"
        "W  CASCI1 +43.6569939 +011.1877604 13-AUG-00 16:35:28 -9999 SAN CASCIANO\r\n"
        "W  GREVE1 +43.5838000 +011.3164000 13-AUG-00 16:35:28 -9999 GREVE IN CHIANTI\r\n\r\n"
        "H  LATITUDE    LONGITUDE    DATE      TIME     ALT    ;track\r\n"
        "T  +43.6569939 +011.1877604 13-AUG-00 16:35:28 00212\r\n"
        "T  quarante-trois\r\n"
        "T  +43.5838000 +011.3164000 13-AUG-00 17:35:28 00240\r\n");
    struct cas {
        std::string trace, non_repris;
        bool sans_point;
    };
    const cas tous[] = {
        {dossier / "complet.txt",
         "Non repris : 2 points de passage ; 1 route ; 1 ligne non reconnue", false},
        {traces_gpx + "/points_de_passage_seuls.gpx", "Non repris : 2 points de passage", true},
        {traces_gpx + "/points_sans_position.gpx", "Non repris : 5 points sans position", false},
        {traces_gpx + "/trace_sans_position_et_route.gpx",
         "Non repris : 2 routes ; 1 point sans position", true},
        // ExpertGPS's route file: its route is the itinéraire, its one waypoint is not.
        {traces_gpx + "/gpx10_route_seule.gpx", "Non repris : 1 point de passage", false},
        {traces_gpx + "/gpxstudio_traces_et_segments.gpx", "", false},
    };
    for (const cas& c : tous) {
        SCOPED_TRACE(c.trace);
        const apercu vu = calculer_apercu(c.trace, "t", {});
        EXPECT_EQ(vu.non_repris, c.non_repris);
        if (!c.sans_point) {
            EXPECT_FALSE(traits_de(vu.dessin, sorte_trait::trace).empty());
            continue;
        }
        EXPECT_TRUE(vu.dessin.traits.empty());
        EXPECT_TRUE(vu.dessin.marques.empty());
        ASSERT_EQ(vu.dessin.textes.size(), 1u);
        EXPECT_EQ(vu.dessin.textes[0].texte, texte_sans_point);
    }
}

// A million steps in 100 segments keep at most twice the sample's room, evenly spread, with
// the track's ends and every segment's ends.
TEST(calcul_apercu, echantillon_borne_d_un_million_d_etapes) {
    echantillon_trace echantillon;
    constexpr std::uint64_t etapes = 1'000'000, par_segment = 10'000;
    for (std::uint64_t k = 0; k < etapes; ++k) {
        point_bilan point{45 + 1e-6 * static_cast<double>(k),
                          6,
                          std::nullopt,
                          std::nullopt,
                          1,
                          static_cast<std::uint32_t>(1 + k / par_segment)};
        echantillon.suivre(point, static_cast<double>(k));
    }
    echantillon.finir();
    const std::vector<point_echantillon>& gardes = echantillon.points();
    EXPECT_LE(gardes.size(), 2 * echantillon_trace::capacite_par_defaut);
    EXPECT_GE(gardes.size(), echantillon_trace::capacite_par_defaut / 2);
    EXPECT_EQ(gardes.front().rang, 0u);
    EXPECT_EQ(gardes.back().rang, etapes - 1);
    std::size_t bouts = 0;
    for (std::size_t k = 0; k < gardes.size(); ++k) {
        if (k > 0) {
            EXPECT_GT(gardes[k].rang, gardes[k - 1].rang);
        }
        const std::uint64_t place = gardes[k].rang % par_segment;
        if (place == 0 || place == par_segment - 1) ++bouts;
    }
    EXPECT_EQ(bouts, 2 * etapes / par_segment);
    // Evenly: no gap wider than twice the stride.
    std::uint64_t plus_grand = 0;
    for (std::size_t k = 1; k < gardes.size(); ++k)
        plus_grand = std::max(plus_grand, gardes[k].rang - gardes[k - 1].rang);
    EXPECT_LE(plus_grand, 2 * etapes / (gardes.size() / 2));
}

// A generated track of 300,000 steps read as the window reads it: the drawing holds the
// sample's points, not the track's.
TEST(calcul_apercu, grande_trace_dessinee_d_un_echantillon) {
    dossier_temporaire dossier;
    std::string texte = "H  LATITUDE    LONGITUDE    DATE      TIME     ALT\r\n";
    constexpr int etapes = 300'000;
    char ligne[96];
    for (int k = 0; k < etapes; ++k) {
        std::snprintf(ligne, sizeof ligne, "T  %+.7f %+012.7f 07-SEP-05 10:12:06 %05d\r\n",
                      45 + 1e-5 * std::sin(k / 500.0) + 1e-6 * k, 6 + 1e-6 * k, 1000 + k % 300);
        texte += ligne;
    }
    ecrire_fichier(dossier / "grande.txt", texte);
    const apercu vu = calculer_apercu(dossier / "grande.txt", "grande.txt", {});
    std::size_t points = 0;
    for (const trait_dessin& trait : vu.dessin.traits) points += trait.points.size();
    EXPECT_LE(points, 3 * echantillon_trace::capacite_par_defaut);
    EXPECT_NE(vu.resume.find("300 000 étapes"), std::string::npos) << vu.resume;
}

// The legs measured side by side give the summary of a plain run to the bit: the line the
// conversion's own summary writes, over lots of steps, several tracks ("H  TN" headers, as
// MapSource writes them), and steps without a position (copied lines) in the middle of lots
// and at their edges.
TEST(calcul_apercu, resume_mesure_en_parallele_celui_de_la_conversion) {
    dossier_temporaire dossier;
    std::string texte = "H  LATITUDE    LONGITUDE    DATE      TIME     ALT\r\n";
    char ligne[96];
    for (int k = 0; k < 50'000; ++k) {
        if (k % 12'000 == 0) texte += "H  TN Etape " + std::to_string(k / 12'000) + "\r\n";
        if (k % 4096 == 0 || k % 777 == 5) texte += "T  position illisible\r\n";
        std::snprintf(ligne, sizeof ligne, "T  %+.7f %+012.7f 07-SEP-05 10:%02d:%02d %05d\r\n",
                      45 + 1e-4 * std::sin(k / 50.0) + 3e-5 * k, 6 + 2e-5 * k, k / 60 % 60, k % 60,
                      1000 + (k * 7) % 301);
        texte += ligne;
    }
    ecrire_fichier(dossier / "lots.txt", texte);
    bilan_trace attendu;
    convertir(
        {dossier / "lots.txt", true, dossier / "lots.rdn", true}, [](std::string_view) {},
        operations_systeme(), nullptr, &attendu);
    const apercu vu = calculer_apercu(dossier / "lots.txt", "lots.txt", {});
    EXPECT_EQ(vu.resume, texte_bilan("lots.txt", attendu.resultat()));
    EXPECT_NE(vu.resume.find("5 traces réunies"), std::string::npos) << vu.resume;
}

// Thinned, the drawing is that of the steps kept, and the summary says how many of how many.
TEST(calcul_apercu, aminci_dessine_les_etapes_gardees) {
    const apercu vu =
        calculer_apercu(traces_gpx + "/gpxstudio_traces_et_segments.gpx", "t.gpx", {.points = 12});
    std::size_t points = 0;
    for (const trait_dessin* segment : traits_de(vu.dessin, sorte_trait::trace))
        points += segment->points.size();
    EXPECT_EQ(points, 12u);
    EXPECT_NE(vu.resume.find("12 étapes sur 79"), std::string::npos) << vu.resume;
}

// Thinned, the preview reads the track as Exporter does: a first reading to rank its steps, a
// second for the steps kept, every handle closed; a track replaced between the two readings is
// told as Exporter tells it (32, naming the track), not drawn from two different files.
TEST(calcul_apercu, aminci_relit_la_trace_comme_exporter) {
    namespace fs = std::filesystem;
    using operation = operations_defaillantes::operation;
    dossier_temporaire dossier;
    const std::string trace = dossier / "t.gpx";
    fs::copy_file(traces_gpx + "/gpxstudio_traces_et_segments.gpx", trace);
    operations_defaillantes compte;
    compte.limiter_lectures(1024);
    const apercu vu = calculer_apercu(trace, "t.gpx", {.points = 12}, compte);
    EXPECT_NE(vu.resume.find("12 étapes sur 79"), std::string::npos) << vu.resume;
    EXPECT_EQ(compte.appels(operation::ouverture), 2);
    EXPECT_EQ(compte.poignees_ouvertes(), 0);
    const int lectures = compte.appels(operation::lecture);
    ASSERT_EQ(lectures % 2, 0);

    operations_defaillantes operations;
    operations.limiter_lectures(1024);
    operations.apres_lecture(lectures / 2, [&] {
        fs::copy_file(traces_gpx + "/garmin_connect.gpx", dossier / "autre.gpx");
        fs::rename(dossier / "autre.gpx", trace);
    });
    try {
        calculer_apercu(trace, "t.gpx", {.points = 12}, operations);
        ADD_FAILURE() << "la trace changée a été dessinée";
    } catch (const erreur_es& erreur) {
        EXPECT_EQ(erreur.numero(), 32);
        EXPECT_EQ(erreur.fichier(), trace);
    }
    EXPECT_EQ(operations.poignees_ouvertes(), 0);
}

}  // namespace
}  // namespace trelvix::essais
