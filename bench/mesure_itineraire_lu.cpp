// Measures trelvix-cli reading an IGN Rando itinéraire as its track: 1,000,000 points as PCX5
// lettered lines, and the itinéraire trelvix-cli writes from them (with their altitudes), each
// converted into an itinéraire (with -a): the ratio of median processor times (interleaved
// runs), and the peak memory of the itinéraire's reading at 100,000 and at 1,000,000 points,
// which must not grow with the track. The itinéraire read back must be the same bytes.
//   mesure_itineraire_lu TRELVIX_CLI DOSSIER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/dossier_banc.h"
#include "bench/essais_entrelaces.h"
#include "bench/mesure_processus.h"

using namespace trelvix::banc;

namespace {

constexpr long million = 1'000'000;
constexpr int repetitions = 7;

// `nombre` points as a receiver's lettered lines, all different.
void ecrire_pcx5(const std::string& chemin, long nombre) {
    std::ofstream sortie(chemin, std::ios::binary);
    sortie << "H  SOFTWARE NAME & VERSION\r\nI  PCX5 2.09\r\n\r\nH  R DATUM\r\nM  G WGS 84\r\n"
              "\r\nH  COORDINATE SYSTEM\r\nU  LAT LON DEG\r\n\r\nH  LATITUDE    LONGITUDE   "
              "DATE      TIME     ALT\r\n";
    char ligne[96];
    for (long k = 0; k < nombre; ++k) {
        const long latitude = 451000000 + k % 900000, longitude = 61000000 + k % 700000;
        std::snprintf(ligne, sizeof ligne,
                      "T  N%02ld.%07ld E%03ld.%07ld 14-JUL-24 06:00:00 %05ld\r\n",
                      latitude / 10000000, latitude % 10000000, longitude / 10000000,
                      longitude % 10000000, 1000 + k % 900);
        sortie << ligne;
    }
    if (!sortie) throw std::runtime_error("écriture de " + chemin);
}

std::string contenu(const std::string& chemin) {
    std::ifstream entree(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
}

// The PCX5 track of `nombre` points and the itinéraire trelvix-cli writes from it.
void preparer(const std::string& cli, const dossier_banc& dossier, long nombre,
              const std::string& pcx5, const std::string& itineraire) {
    ecrire_pcx5(dossier / pcx5, nombre);
    if (mesurer({cli, "-q", "-a", dossier / pcx5, dossier / itineraire}).code != 0)
        throw std::runtime_error(cli + " n'a pas écrit " + itineraire);
}

double mo(long ko) {
    return static_cast<double>(ko) / 1024;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage : mesure_itineraire_lu TRELVIX_CLI DOSSIER\n");
        return 2;
    }
    try {
        const std::string cli = argv[1];
        dossier_banc dossier(argv[2]);
        preparer(cli, dossier, million, "trace.txt", "itineraire.rdn");
        preparer(cli, dossier, million / 10, "petite.txt", "petit.rdn");
        const std::vector<resultat_essai> r = mesurer_entrelaces(
            {{{cli, "-q", "-a", dossier / "itineraire.rdn", dossier / "relu.rdn"},
              dossier / "relu.rdn",
              {}},
             {{cli, "-q", "-a", dossier / "trace.txt", dossier / "converti.rdn"},
              dossier / "converti.rdn",
              {}},
             {{cli, "-q", "-a", dossier / "petit.rdn", dossier / "petit_relu.rdn"},
              dossier / "petit_relu.rdn",
              {}}},
            repetitions);
        const bool memes_octets =
            contenu(dossier / "relu.rdn") == contenu(dossier / "itineraire.rdn") &&
            contenu(dossier / "converti.rdn") == contenu(dossier / "itineraire.rdn");
        std::printf(
            "Itinéraire relu, %ld points avec leurs altitudes (%.0f Mo ; PCX5 %.0f Mo), "
            "médianes de %d tours :\n",
            million,
            static_cast<double>(std::filesystem::file_size(dossier / "itineraire.rdn")) / 1e6,
            static_cast<double>(std::filesystem::file_size(dossier / "trace.txt")) / 1e6,
            repetitions);
        std::printf(
            "  itinéraire %.3f s (%.0f ns par point), PCX5 en lettres %.3f s (processeur)\n",
            r[0].mediane_processeur, r[0].mediane_processeur * 1e9 / million,
            r[1].mediane_processeur);
        std::printf("  rapport itinéraire / PCX5 : %.2f\n",
                    r[0].mediane_processeur / r[1].mediane_processeur);
        std::printf("  pic mémoire : %.1f Mo pour %ld points, %.1f Mo pour %ld (PCX5 %.1f Mo)\n",
                    mo(r[0].pic_memoire_ko), million, mo(r[2].pic_memoire_ko), million / 10,
                    mo(r[1].pic_memoire_ko));
        std::printf("  itinéraire relu octet pour octet : %s\n", memes_octets ? "oui" : "NON");
        return memes_octets ? 0 : 1;
    } catch (const std::exception& erreur) {
        std::fprintf(stderr, "mesure_itineraire_lu : %s\n", erreur.what());
        return 2;
    }
}
