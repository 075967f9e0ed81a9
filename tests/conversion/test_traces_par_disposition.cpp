// Whole track files, one per layout, made in the layouts the tools that write PCX5 files
// use (tests/conversion/traces), converted by the real run and compared byte for byte.
//
// Expected positions worked out apart from the program:
// - minutes and seconds: plain arithmetic in Python, "%010.7f" and "%011.7f";
// - UTM and UPS: echo "E N" | cs2cs -f %.10f +proj=utm +zone=Z [+south] +datum=WGS84
//   +to +proj=longlat +datum=WGS84 (+proj=ups for zone Z);
// - European 1950: echo "lon lat" | cs2cs -f %.10f +proj=longlat +ellps=intl
//   +towgs84=-87,-98,-121 +to +proj=longlat +datum=WGS84 (the shift through geocentric
//   coordinates, which the Molodensky shift matches to 7 decimals on these points);
// - CompeGPS (degrees, the hemisphere after the sign 0xBA) and G7ToWin's minutes apart:
//   python3, "%010.7f" and "%011.7f" of the degrees, or of degrees + minutes / 60;
// - G7ToWin's UTM with decimals, zone 15R: echo "E N" | cs2cs -f %.10f +proj=utm +zone=15
//   +datum=WGS84 +to +proj=longlat +datum=WGS84
//     633951.5 3326484.2 -> -91.6103504629 30.0621342246
//     633960.3 3326490.8 -> -91.6102583599 30.0621928041
//     633975.04 3326501.55 -> -91.6101041255 30.0622881728
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/convertir.h"
#include "conversion/fichiers/posix/operations.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/commun/nom_du_cas.h"

namespace trelvix {
namespace {

struct cas_trace {
    const char* nom;
    std::vector<std::string> positions;
};

void PrintTo(const cas_trace& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class traces_par_disposition : public testing::TestWithParam<cas_trace> {};

TEST_P(traces_par_disposition, donnent_l_itineraire_exact) {
    essais::dossier_temporaire dossier;
    std::string trace = std::string(TRELVIX_TRACES_ESSAI) + "/" + GetParam().nom + ".txt";
    etat_selection selection{trace, true, dossier / "itineraire.rdn", true};
    bilan_lecture bilan;
    convertir(
        selection, [](std::string_view) {}, operations_posix(), &bilan);
    EXPECT_EQ(essais::lire_fichier(dossier / "itineraire.rdn"),
              essais::itineraire_attendu(GetParam().positions));
    EXPECT_EQ(bilan.nb_non_reconnues, 0);
}

INSTANTIATE_TEST_SUITE_P(
    fichiers, traces_par_disposition,
    testing::Values(
        cas_trace{"degres_signes",
                  {"47.8563380,+008.0283022", "47.8563912,+008.0284450", "47.8564507,+008.0286013",
                   "-0.0000100,-000.0000200", "51.8316420,+08.1507910"}},
        cas_trace{"degres_minutes",
                  {"30.0621833,-091.6103500", "30.0622353,-091.6104962", "30.0623425,-091.6106837",
                   "-33.8586672,+151.2140300", "00.0001000,+000.0002000"}},
        cas_trace{"degres_minutes_secondes",
                  {"30.0621833,-091.6103500", "30.0622361,-091.6104972", "30.0623417,-091.6106833",
                   "-33.8586667,+151.2140306"}},
        cas_trace{"minutes_a_part",
                  {"53.5719700,+010.2441000", "53.5720017,+010.2441867", "53.5721000,+010.2443350",
                   "-33.8586667,-070.1235000"}},
        cas_trace{"utm",
                  {"38.9500029,-094.7806693", "38.9504923,-094.7804854", "48.8582208,+002.2944889",
                   "-33.8586639,+151.2140229", "83.6373176,+135.0000000"}},
        cas_trace{
            "datum_europeen",
            {"48.8490853,+002.3487145", "48.8500853,+002.3507145", "43.5989452,+001.4388138"}},
        cas_trace{
            "compegps",
            {"51.3129500,+012.4131667", "51.3130333,+012.4133000", "-33.8586667,+151.2140306"}},
        cas_trace{
            "g7towin_utm",
            {"30.0621342,-091.6103505", "30.0621928,-091.6102584", "30.0622882,-091.6101041"}},
        cas_trace{
            "g7towin_route",
            {"53.6435200,+010.4634800", "53.5719700,+010.2441000", "-33.8586667,-070.1235000"}},
        cas_trace{"route",
                  {"43.6569939,+011.1877604", "43.5838000,+011.3164000", "43.5838000,+011.3164000",
                   "43.7695604,+011.2558136"}}),
    essais::nom_du_cas);

}  // namespace
}  // namespace trelvix
