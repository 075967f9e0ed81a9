#include "tests/robustesse/piste_generee.h"

#include <cstdio>

namespace trelvix::essais {

std::string piste_de_points(std::size_t nombre) {
    std::string piste;
    piste.reserve(nombre * longueur_ligne_generee);
    char ligne[longueur_ligne_generee + 1];
    for (std::size_t k = 0; k < nombre; ++k) {
        // The modulos cap the numbers at 7, 7 and 5 digits: 52 bytes, then ten spaces and CR LF,
        // 64 in all.
        std::snprintf(ligne, sizeof ligne,
                      "T  N45.%07zu E006.%07zu 29-JUN-04 14:02:18 %05zu%-10s\r\n", k % 10000000,
                      (k * 7) % 10000000, k % 100000, "");
        piste += ligne;
    }
    return piste;
}

}  // namespace trelvix::essais
