#include "tests/cli/traces_exemple.h"

#include "tests/commun/itineraire_attendu.h"

namespace trelvix::essais {

// Digits are kept as text and hemispheres become signs: a northern latitude has none, a longitude
// has one on either side. "N45.1234999 W006.1235000" must give "45.1234999,-006.1235000", final
// zeros included.
trace_exemple trace_deux_points() {
    return {"deux_points",
            "H  SOFTWARE NAME & VERSION\r\n"
            "I  PCX5 2.09\r\n"
            "\r\n"
            "H  LATITUDE    LONGITUDE    DATE      TIME     ALT\r\n"
            "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416\r\n"
            "T  N45.1234999 W006.1235000 29-JUN-04 14:02:20 00417\r\n",
            itineraire_attendu({"45.1234567,+006.1234567", "45.1234999,-006.1235000"})};
}

// A track without points still gives a complete document, with a count of 0. Its warning has no
// "@", as it names neither file nor line.
trace_exemple trace_sans_point() {
    return {"sans_point", "H  SOFTWARE NAME & VERSION\r\nI  PCX5 2.09\r\n", itineraire_attendu({}),
            "aucun point de trace ni de route\n"};
}

// Besides the minus sign for S, this covers a track with no header lines whose only line ends in a
// bare line feed.
trace_exemple trace_sud() {
    return {"sud", "T  S33.8567844 E151.2152967 01-JAN-05 10:00:00 00012\n",
            itineraire_attendu({"-33.8567844,+151.2152967"})};
}

// The texts are cut to the usual widths, 10 characters for the latitude and 11 for the longitude,
// before markup is escaped. "4<&>1234567" has 11 characters, so its final 7 goes and
// "4&lt;&amp;&gt;123456" remains. E still becomes "+" although the position is not recognised.
trace_exemple trace_balisage() {
    return {"balisage", "T  N4<&>1234567 E<b>6.1234567 29-JUN-04 14:02:18 00416\r\n",
            itineraire_attendu({"4&lt;&amp;&gt;123456,+&lt;b&gt;6.123456"}),
            "@:1 : position non reconnue, recopiée telle quelle\n"};
}

// The plus sign is dropped from the latitude and kept on the longitude: "+47.8563380 +008.0283022"
// gives "47.8563380,+008.0283022".
trace_exemple trace_degres_signes() {
    return {"degres_signes",
            "H  SOFTWARE NAME & VERSION\r\n"
            "I  PCX5 2.09\r\n"
            "\r\n"
            "H  COORDINATE SYSTEM\r\n"
            "U  LAT LON DEG\r\n"
            "\r\n"
            "H  LATITUDE    LONGITUDE    DATE      TIME     ALT\r\n"
            "T  +47.8563380 +008.0283022 07-SEP-05 10:12:06 1235\r\n"
            "T  -47.8563399 -008.0283000 07-SEP-05 10:12:08 1236\r\n",
            itineraire_attendu({"47.8563380,+008.0283022", "-47.8563399,-008.0283000"})};
}

// The two "W" lines give the two steps, in order; the "R" line gives none.
trace_exemple trace_route() {
    return {"route",
            "H  SOFTWARE NAME & VERSION\r\n"
            "I  PCX5 2.09\r\n"
            "\r\n"
            "R  01 TOSCANE\r\n"
            "\r\n"
            "H  IDNT   LATITUDE    LONGITUDE    DATE      TIME     ALT   DESCRIPTION\r\n"
            "W  CASCI1 +43.6569939 +011.1877604 13-AUG-00 16:35:28 -9999 SAN CASCIANO\r\n"
            "W  GREVE1 +43.5838000 +011.3164000 13-AUG-00 16:35:28 -9999 GREVE\r\n",
            itineraire_attendu({"43.6569939,+011.1877604", "43.5838000,+011.3164000"})};
}

// Ten decimals are cut to seven and the longitude is padded to three digits: 6.2500000000 gives
// +006.2500000. The second "G" line adds no warning. The first "T" literal is split before "E"
// because E is a hex digit and would be read as part of \xBA.
trace_exemple trace_datum_inconnu() {
    return {"datum_inconnu",
            "G  Tokyo\x1b[2J\r\n"
            "U  1\r\n"
            "T  A 45.5000000000\xBAN 6.2500000000\xBA"
            "E 01-MAY-05 13:02:47 N 161.0\r\n"
            "G  Pulkovo 1942\r\n"
            "T  A 45.6000000000\xBAN 6.3500000000\xBAW 01-MAY-05 13:02:49 N 161.0\r\n",
            itineraire_attendu({"45.5000000,+006.2500000", "45.6000000,-006.3500000"}),
            "@:1 : datum inconnu \"Tokyo\\x1B[2J\", positions recopiées sans changement de "
            "datum\n"};
}

trace_exemple trace_illisible() {
    trace_exemple exemple{"illisible", "H  LATITUDE    LONGITUDE\r\n", ""};
    std::vector<std::string> positions;
    for (int k = 0; k < 12; ++k) {
        exemple.trace += "T  ?\r\n";
        // An unreadable point still makes a step, whose position is just the comma between two
        // empty texts.
        positions.push_back(",");
    }
    exemple.itineraire = itineraire_attendu(positions);
    for (int ligne = 2; ligne <= 11; ++ligne)
        exemple.avertissements +=
            "@:" + std::to_string(ligne) + " : position non reconnue, recopiée telle quelle\n";
    exemple.avertissements += "@ : 12 positions non reconnues en tout, recopiées telles quelles\n";
    return exemple;
}

trace_exemple trace_de(int nombre) {
    trace_exemple exemple{"numerotee", "", ""};
    std::vector<std::string> positions;
    for (int k = 0; k < nombre; ++k) {
        // Starting at 1000 keeps the number at four digits, hence seven decimals like the other
        // tracks: k = 0 gives 45.1231000, k = 25 gives 45.1231025. This holds for `nombre` up to
        // 9000.
        std::string numero = std::to_string(1000 + k);
        exemple.trace += "T  N45.123" + numero + " E006.123" + numero + "\r\n";
        positions.push_back("45.123" + numero + ",+006.123" + numero);
    }
    exemple.itineraire = itineraire_attendu(positions);
    return exemple;
}

void PrintTo(const trace_exemple& exemple, std::ostream* flux) {
    *flux << exemple.nom;
}

}  // namespace trelvix::essais
