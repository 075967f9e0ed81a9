#include "generer_traces.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace trelvix::banc {

namespace {

constexpr std::string_view entete =
    "H  SOFTWARE NAME & VERSION\r\n"
    "I  PCX5 2.09\r\n"
    "\r\n"
    "H  R DATUM                IDX DA            DF            DX            DY            DZ\r\n"
    "M  G WGS 84               121 +0.000000e+00 +0.000000e+00 +0.000000e+00 +0.000000e+00 "
    "+0.000000e+00\r\n"
    "\r\n"
    "H  COORDINATE SYSTEM\r\n"
    "U  LAT LON DEG\r\n"
    "\r\n"
    "H  LATITUDE    LONGITUDE    DATE      TIME     ALT\r\n";

class fichier_genere {
  public:
    explicit fichier_genere(const std::string& chemin) : flux_(chemin, std::ios::binary) {
        if (!flux_) throw std::runtime_error("création de " + chemin);
    }
    void ecrire(std::string_view texte) {
        flux_.write(texte.data(), static_cast<std::streamsize>(texte.size()));
    }
    void fermer() {
        flux_.close();
        if (!flux_) throw std::runtime_error("écriture d'une trace");
    }

  private:
    std::ofstream flux_;
};

// The k-th point of a walk that climbs slowly, one point every two seconds.
std::string ligne_point(std::size_t k) {
    char ligne[80];
    unsigned secondes = static_cast<unsigned>((k * 2) % 86400);
    int longueur = std::snprintf(
        ligne, sizeof ligne, "T  N45.%07zu E006.%07zu 29-JUN-04 %02u:%02u:%02u %05zu\r\n",
        (1234567 + k * 7) % 10000000, (1234567 + k * 13) % 10000000, secondes / 3600,
        secondes / 60 % 60, secondes % 60, 416 + k / 1000 % 2000);
    return std::string(ligne, static_cast<std::size_t>(longueur));
}

}  // namespace

void generer_trace_points(const std::string& chemin, std::size_t nombre_points) {
    fichier_genere fichier(chemin);
    fichier.ecrire(entete);
    for (std::size_t k = 0; k < nombre_points; ++k) fichier.ecrire(ligne_point(k));
    fichier.fermer();
}

void generer_trace_ligne_longue(const std::string& chemin, std::size_t longueur) {
    fichier_genere fichier(chemin);
    std::string debut = "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416 ";
    fichier.ecrire(debut);
    std::string bloc(1 << 20, 'x');
    for (std::size_t reste = longueur - debut.size(); reste > 0;) {
        std::size_t partie = reste < bloc.size() ? reste : bloc.size();
        fichier.ecrire(std::string_view(bloc).substr(0, partie));
        reste -= partie;
    }
    fichier.ecrire("\r\n");
    fichier.fermer();
}

}  // namespace trelvix::banc
