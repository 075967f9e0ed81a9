// Prints the summary of the Brussels ride (traces_bilan.cpp) with PROJ loaded as the programs
// load it: test_bilan_sans_proj.sh runs it where PROJ cannot be loaded.
#include <cstdio>

#include "conversion/bilan/bilan_trace.h"
#include "conversion/bilan/texte_bilan.h"
#include "tests/conversion/traces_bilan.h"

int main() {
    trelvix::bilan_trace calcul;
    for (const auto& point : trelvix::essais::bruxelles)
        calcul.ajouter({point.latitude, point.longitude, point.altitude, point.temps, 0, 0});
    std::puts(trelvix::texte_bilan("with_time.gpx", calcul.resultat()).c_str());
    return 0;
}
