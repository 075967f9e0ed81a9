// GPX tracks, in the layouts real programs write, converted end to end. The expected
// positions are the attributes' values rounded to 7 decimals by hand, checked with
//   python3 -c "print('%010.7f,%+012.7f' % (lat, lon))"
// (an exact half of the last digit goes by the value the text stands for as a double).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "convertir.h"
#include "dossier_temporaire.h"
#include "fichiers/erreur_es.h"
#include "fichiers/numeros_erreur.h"
#include "itineraire_attendu.h"
#include "nom_du_cas.h"
#include "operations_defaillantes.h"

namespace trelvix {
namespace {

using essais::dossier_temporaire;
using essais::itineraire_d_avant;

const std::string dossier_gpx = TRELVIX_TRACES_GPX;

struct cas_gpx {
    const char* nom;
    const char* fichier;
    std::vector<std::string> positions;
    std::vector<std::int64_t> lignes_ignorees = {};
};

void PrintTo(const cas_gpx& cas, std::ostream* flux) {
    *flux << cas.nom;
}

// Converts `piste` (a GPX file of the tests) into a new itinéraire; the reader's report.
bilan_lecture convertir_piste(const std::string& piste, const std::string& itineraire,
                              operations_fichiers& operations = operations_systeme()) {
    bilan_lecture bilan;
    convertir(
        {piste, true, itineraire, true}, [](std::string_view) {}, operations, &bilan);
    return bilan;
}

class documents_gpx : public testing::TestWithParam<cas_gpx> {};

TEST_P(documents_gpx, donnent_l_itineraire_exact) {
    dossier_temporaire dossier;
    const bilan_lecture bilan =
        convertir_piste(dossier_gpx + "/" + GetParam().fichier, dossier / "itineraire.rdn");
    EXPECT_EQ(essais::lire_fichier(dossier / "itineraire.rdn"),
              essais::itineraire_attendu(GetParam().positions));
    std::vector<std::int64_t> ignorees(
        bilan.premiers_points_ignores.begin(),
        bilan.premiers_points_ignores.begin() +
            std::min<std::int64_t>(bilan.nb_points_ignores, bilan_lecture::lignes_gardees));
    EXPECT_EQ(ignorees, GetParam().lignes_ignorees);
    EXPECT_EQ(bilan.nb_non_reconnues, 0);
}

INSTANTIATE_TEST_SUITE_P(
    gpx, documents_gpx,
    testing::Values(
        // GPX 1.1 by a watch: the track points only, not the one written inside "extensions".
        cas_gpx{"garmin_connect",
                "garmin_connect.gpx",
                {"45.1946282,+006.1152441", "45.1945931,+006.1152709", "45.1945525,+006.1153103"}},
        // GPX 1.0 with routes only, a waypoint, CDATA and entities: every route point, in
        // order, route after route.
        cas_gpx{"gpx_1_0_routes_seules",
                "gpx10_route_seule.gpx",
                {"42.4309500,-071.1076280", "42.4312400,-071.1092360", "-42.5000000,+071.2500000"}},
        // A byte order mark, CR LF, the GPX namespace under a prefix, two tracks of two and one
        // segments: every track point of every segment; the route is not wanted then.
        cas_gpx{"prefixes_bom_plusieurs_traces",
                "osmand_prefixes_bom.gpx",
                {"44.8406512,+005.5519870", "44.8407101,+005.5521543", "44.8410000,+005.5530000",
                 "44.8500000,+005.5600000"}},
        // No namespace at all, no XML declaration.
        cas_gpx{"sans_espace_de_noms",
                "sans_espace_de_noms.gpx",
                {"48.8566140,+002.3522219", "48.8570000,+002.3530000"}},
        // A track point, even without a usable position, makes the document a track: its
        // routes give nothing.
        cas_gpx{
            "point_de_trace_sans_position_et_routes", "trace_sans_position_et_route.gpx", {}, {4}},
        // Waypoints alone give no step, as a PCX5 waypoint list.
        cas_gpx{"points_de_passage_seuls", "points_de_passage_seuls.gpx", {}},
        // Blanks, signs, a point without digits after it; no "-" on a zero; the limits kept.
        // Left out: no latitude, a word, an exponent, NaN, past the pole, an empty value.
        cas_gpx{"points_sans_position",
                "points_sans_position.gpx",
                {"45.5000000,+006.0000000", "-90.0000000,-180.0000000", "00.5000000,+000.0000000",
                 "00.0000000,+180.0000000", "45.1234568,+007.0000000"},
                {5, 6, 7, 8, 9, 13}}),
    essais::nom_du_cas);

// A track that is not a well-formed GPX document is refused with the line where it went
// wrong, and the earlier itinéraire stays as it was, nothing beside it.
TEST(documents_gpx, refus_sans_toucher_l_itineraire) {
    const struct {
        const char* fichier;
        std::int64_t ligne;
    } refus[] = {{"refus_mal_forme.gpx", 6}, {"refus_kml.gpx", 2}, {"refus_autre_espace.gpx", 2}};
    for (const auto& r : refus) {
        SCOPED_TRACE(r.fichier);
        dossier_temporaire dossier;
        essais::ecrire_fichier(dossier / "itineraire.rdn", itineraire_d_avant);
        try {
            convertir_piste(dossier_gpx + "/" + r.fichier, dossier / "itineraire.rdn");
            ADD_FAILURE() << "accepté";
        } catch (const erreur_es& erreur) {
            EXPECT_EQ(erreur.numero(), erreur_gpx_mal_forme);
            EXPECT_EQ(erreur.ligne(), r.ligne);
            EXPECT_STREQ(erreur.what(), "Fichier GPX mal formé.");
        }
        EXPECT_EQ(essais::lire_fichier(dossier / "itineraire.rdn"), itineraire_d_avant);
        EXPECT_EQ(dossier.noms(), std::set<std::string>{"itineraire.rdn"});
    }
}

// What the first bytes say decides, not the name: a GPX document named ".txt" is read as
// GPX, even when it comes a byte at a time as from a pipe; a PCX5 track named ".gpx" is read
// as PCX5.
TEST(documents_gpx, le_contenu_decide_pas_le_nom) {
    dossier_temporaire dossier;
    essais::ecrire_fichier(
        dossier / "trace.txt",
        "\n  <gpx><trk><trkseg><trkpt lat=\"45\" lon=\"6\"/></trkseg></trk></gpx>");
    essais::operations_defaillantes octet_par_octet;
    octet_par_octet.limiter_lectures(1);
    convertir_piste(dossier / "trace.txt", dossier / "a.rdn", octet_par_octet);
    EXPECT_EQ(essais::lire_fichier(dossier / "a.rdn"),
              essais::itineraire_attendu({"45.0000000,+006.0000000"}));

    essais::ecrire_fichier(dossier / "trace.gpx", "T  N45.1234567 E006.1234567 \r\n");
    convertir_piste(dossier / "trace.gpx", dossier / "b.rdn");
    EXPECT_EQ(essais::lire_fichier(dossier / "b.rdn"),
              essais::itineraire_attendu({"45.1234567,+006.1234567"}));
}

}  // namespace
}  // namespace trelvix
