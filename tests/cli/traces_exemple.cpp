#include "traces_exemple.h"

#include "route_attendue.h"

namespace trelvix::essais {

trace_exemple trace_deux_points() {
    return {"deux_points",
            "H  SOFTWARE NAME & VERSION\r\n"
            "I  PCX5 2.09\r\n"
            "\r\n"
            "H  LATITUDE    LONGITUDE    DATE      TIME     ALT\r\n"
            "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416\r\n"
            "T  N45.1234999 W006.1235000 29-JUN-04 14:02:20 00417\r\n",
            route_attendue({"45.1234567,+006.1234567", "45.1234999,-006.1235000"})};
}

trace_exemple trace_sans_point() {
    return {"sans_point", "H  SOFTWARE NAME & VERSION\r\nI  PCX5 2.09\r\n", route_attendue({})};
}

trace_exemple trace_sud() {
    return {"sud", "T  S33.8567844 E151.2152967 01-JAN-05 10:00:00 00012\n",
            route_attendue({"-33.8567844,+151.2152967"})};
}

trace_exemple trace_balisage() {
    return {"balisage", "T  N4<&>1234567 E<b>6.1234567 29-JUN-04 14:02:18 00416\r\n",
            route_attendue({"4&lt;&amp;&gt;123456,+&lt;b&gt;6.123456"})};
}

trace_exemple trace_de(int nombre) {
    trace_exemple exemple{"numerotee", "", ""};
    std::vector<std::string> positions;
    for (int k = 0; k < nombre; ++k) {
        std::string numero = std::to_string(1000 + k);
        exemple.trace += "T  N45.123" + numero + " E006.123" + numero + "\r\n";
        positions.push_back("45.123" + numero + ",+006.123" + numero);
    }
    exemple.route = route_attendue(positions);
    return exemple;
}

void PrintTo(const trace_exemple& exemple, std::ostream* flux) {
    *flux << exemple.nom;
}

}  // namespace trelvix::essais
