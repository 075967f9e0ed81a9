// A worked-out position that rounds to zero is written without a "-": "00.0000000" and
// "+000.0000000", never "-00.0000000" nor "-000.0000000". GPX points and every PCX5 layout
// whose position is worked out go through the one writing of a worked-out position; each row
// is a whole track and the itinéraire's exact bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/convertir.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/commun/nom_du_cas.h"

namespace trelvix {
namespace {

using essais::dossier_temporaire;

struct cas_zero {
    const char* nom;
    const char* fichier;  // the track's name: its extension decides nothing
    std::string trace;
    std::vector<std::string> positions;
};

void PrintTo(const cas_zero& cas, std::ostream* flux) {
    *flux << cas.nom;
}

// A track point in Garmin Connect's layout, near the point where the equator meets the
// prime meridian.
std::string point_garmin(std::string_view latitude, std::string_view longitude) {
    return "      <trkpt lat=\"" + std::string(latitude) + "\" lon=\"" + std::string(longitude) +
           "\">\n        <ele>2.0</ele>\n        <time>2024-07-14T06:12:03.000Z</time>\n"
           "      </trkpt>\n";
}

std::string gpx_garmin(const std::string& points) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx creator=\"Garmin Connect\" version=\"1.1\" "
           "xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
           "  <trk>\n    <name>Golfe de Guinée</name>\n    <trkseg>\n" +
           points + "    </trkseg>\n  </trk>\n</gpx>\n";
}

class zero_sans_signe : public testing::TestWithParam<cas_zero> {};

TEST_P(zero_sans_signe, dans_l_itineraire) {
    dossier_temporaire dossier;
    essais::ecrire_fichier(dossier / GetParam().fichier, GetParam().trace);
    convertir({dossier / GetParam().fichier, true, dossier / "itineraire.rdn", true},
              [](std::string_view) {});
    EXPECT_EQ(essais::lire_fichier(dossier / "itineraire.rdn"),
              essais::itineraire_attendu(GetParam().positions));
}

INSTANTIATE_TEST_SUITE_P(
    positions_calculees, zero_sans_signe,
    testing::Values(
        // Both below half of the last decimal; -0.00000005 as a double too; one digit more is
        // a value, which keeps its sign; a zero written "-0".
        cas_zero{"gpx",
                 "trace.gpx",
                 gpx_garmin(point_garmin("-0.00000004", "-0.00000001") +
                            point_garmin("-0.00000005", "-0.00000006") +
                            point_garmin("-0.0000001", "-0") + point_garmin("-0.0", "-0.000")),
                 {"00.0000000,+000.0000000", "00.0000000,-000.0000001", "-00.0000001,+000.0000000",
                  "00.0000000,+000.0000000"}},
        cas_zero{"degres_et_minutes_a_part",
                 "trace.txt",
                 "T  S00 0.000001 W000 0.000001 29-JUN-04 14:02:18 00416\r\n"
                 "T  S00 0.000006 W000 0.000002 29-JUN-04 14:02:18 00416\r\n",
                 {"00.0000000,+000.0000000", "-00.0000001,+000.0000000"}},
        // Too long for the cell: worked out rather than copied.
        cas_zero{"degres_signes_trop_longs",
                 "trace.txt",
                 "T  -0.000000001 -0.0000000001 07-SEP-05 10:12:06 1235\r\n",
                 {"00.0000000,+000.0000000"}},
        cas_zero{"degres_et_minutes_colles",
                 "trace.txt",
                 "U  LAT LON DM\r\nT  S0000.000001 W00000.000001 25-MAY-02 17:06:21 1\r\n",
                 {"00.0000000,+000.0000000"}},
        // G7ToWin's lettered degrees, too long for the cell.
        cas_zero{"g7towin_degres",
                 "trace.txt",
                 "Version 2:G7T\r\nM DDD\r\n"
                 "T  S0.000000001 W0.0000000001 Fri Aug 31 12:34:52 2007\r\n",
                 {"00.0000000,+000.0000000"}}),
    essais::nom_du_cas);

}  // namespace
}  // namespace trelvix
