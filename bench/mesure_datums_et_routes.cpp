// Measures trelvix-cli on two kinds of tracks that once cost far more than their size:
// - routes: 10,000,000 "W" lines after an "R" line (about 400 MB), alone and with a track
//   point after them: the peak memory, aimed at 8 MB at most;
// - datum changes: 100,000 points each after a "G" line naming one of three datums in turn,
//   against the same points after a single "G" line: the ratio of median processor times
//   (interleaved runs), aimed at 2 at most;
// - a GPX track of 1,000,000 points as a watch writes them (about 150 MB): the peak memory,
//   aimed at 8 MB at most, and the processor time against the same points in PCX5.
//   mesure_datums_et_routes TRELVIX_CLI DOSSIER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/dossier_banc.h"
#include "bench/essais_entrelaces.h"
#include "bench/mesure_processus.h"

using namespace trelvix::banc;

namespace {

constexpr long lignes_de_route = 10'000'000;
constexpr long points_datums = 100'000;
constexpr int repetitions = 11;
constexpr double pic_vise_mo = 8;
constexpr double rapport_vise_datums = 2;
constexpr long points_gpx = 1'000'000;
constexpr int repetitions_gpx = 5;

void ecrire_routes(const std::string& chemin, bool point_ensuite) {
    std::ofstream sortie(chemin, std::ios::binary);
    sortie << "H  SOFTWARE NAME & VERSION\r\nR  01 RANDONNEE\r\n";
    char ligne[64];
    for (long k = 0; k < lignes_de_route; ++k) {
        std::snprintf(ligne, sizeof ligne, "W  P%05ld N45.%07ld E006.1234567\r\n", k % 100000,
                      k % 10000000);
        sortie << ligne;
    }
    if (point_ensuite) sortie << "T  N46.1234567 E007.1234567 29-JUN-04 14:02:18 00416\r\n";
    if (!sortie) throw std::runtime_error("écriture de " + chemin);
}

// The points, each after a datum line when `changements`, else after one at the start.
void ecrire_datums(const std::string& chemin, bool changements) {
    static const char* const datums[] = {"European 1950", "NAD27 CONUS", "OSGB36"};
    std::ofstream sortie(chemin, std::ios::binary);
    if (!changements) sortie << "G  European 1950\r\n";
    char ligne[96];
    for (long k = 0; k < points_datums; ++k) {
        if (changements) sortie << "G  " << datums[k % 3] << "\r\n";
        std::snprintf(ligne, sizeof ligne, "T  N45.%07ld E006.1234567 29-JUN-04 14:02:18 00416\r\n",
                      k);
        sortie << ligne;
    }
    if (!sortie) throw std::runtime_error("écriture de " + chemin);
}

bool mesurer_routes(const std::string& cli, const dossier_banc& dossier) {
    bool atteint = true;
    std::printf("Routes, %ld lignes W (pic mémoire de trelvix-cli) :\n", lignes_de_route);
    for (bool point_ensuite : {false, true}) {
        const std::string trace = dossier / "routes.txt";
        ecrire_routes(trace, point_ensuite);
        mesure une = mesurer({cli, trace, dossier / "routes.rdn"});
        if (une.code != 0) throw std::runtime_error(cli + " a échoué");
        const double mo = static_cast<double>(une.pic_memoire_ko) / 1024;
        std::printf("  %-28s %6.1f Mo en %.1f s (visé : au plus %.0f Mo) %s\n",
                    point_ensuite ? "puis un point de trace" : "seules", mo, une.secondes,
                    pic_vise_mo, mo <= pic_vise_mo ? "atteint" : "MANQUÉ");
        atteint = atteint && mo <= pic_vise_mo;
    }
    return atteint;
}

bool mesurer_datums(const std::string& cli, const dossier_banc& dossier) {
    ecrire_datums(dossier / "changements.txt", true);
    ecrire_datums(dossier / "un_datum.txt", false);
    std::vector<resultat_essai> r = mesurer_entrelaces(
        {{{cli, dossier / "changements.txt", dossier / "a.rdn"}, dossier / "a.rdn", {}},
         {{cli, dossier / "un_datum.txt", dossier / "b.rdn"}, dossier / "b.rdn", {}}},
        repetitions);
    const double rapport = r[0].mediane_processeur / r[1].mediane_processeur;
    std::printf("Changements de datum, %ld points, médianes de %d tours :\n", points_datums,
                repetitions);
    std::printf("  un datum par point %.3f s, un seul datum %.3f s (processeur)\n",
                r[0].mediane_processeur, r[1].mediane_processeur);
    std::printf("  rapport %.2f (visé : au plus %.0f) %s\n", rapport, rapport_vise_datums,
                rapport <= rapport_vise_datums ? "atteint" : "MANQUÉ");
    return rapport <= rapport_vise_datums;
}

// The same points as a watch's GPX (elevation, time, heart rate in the extensions) and as
// PCX5 lettered lines.
void ecrire_gpx_et_pcx5(const std::string& gpx, const std::string& pcx5) {
    std::ofstream sortie_gpx(gpx, std::ios::binary);
    std::ofstream sortie_pcx5(pcx5, std::ios::binary);
    sortie_gpx << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx creator=\"Garmin Connect\" "
                  "version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
                  "xmlns:ns3=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v1\">\n"
                  "  <trk>\n    <name>Banc</name>\n    <trkseg>\n";
    char ligne[512];
    for (long k = 0; k < points_gpx; ++k) {
        const long latitude = 451000000 + k % 900000, longitude = 61000000 + k % 700000;
        std::snprintf(
            ligne, sizeof ligne,
            "      <trkpt lat=\"%ld.%07ld\" lon=\"%ld.%07ld\">\n        <ele>%ld.0</ele>\n"
            "        <time>2024-07-14T06:%02ld:%02ld.000Z</time>\n        <extensions>\n"
            "          <ns3:TrackPointExtension>\n            <ns3:hr>%ld</ns3:hr>\n"
            "          </ns3:TrackPointExtension>\n        </extensions>\n      </trkpt>\n",
            latitude / 10000000, latitude % 10000000, longitude / 10000000, longitude % 10000000,
            1000 + k % 900, k / 60 % 60, k % 60, 90 + k % 60);
        sortie_gpx << ligne;
        std::snprintf(
            ligne, sizeof ligne, "T  N%02ld.%07ld E%03ld.%07ld 14-JUL-24 06:00:00 1000\r\n",
            latitude / 10000000, latitude % 10000000, longitude / 10000000, longitude % 10000000);
        sortie_pcx5 << ligne;
    }
    sortie_gpx << "    </trkseg>\n  </trk>\n</gpx>\n";
    if (!sortie_gpx || !sortie_pcx5) throw std::runtime_error("écriture des traces GPX et PCX5");
}

bool mesurer_gpx(const std::string& cli, const dossier_banc& dossier) {
    const std::string gpx = dossier / "montre.gpx", pcx5 = dossier / "montre.txt";
    ecrire_gpx_et_pcx5(gpx, pcx5);
    std::vector<resultat_essai> r =
        mesurer_entrelaces({{{cli, gpx, dossier / "g.rdn"}, dossier / "g.rdn", {}},
                            {{cli, pcx5, dossier / "p.rdn"}, dossier / "p.rdn", {}}},
                           repetitions_gpx);
    const double mo = static_cast<double>(r[0].pic_memoire_ko) / 1024;
    std::printf("Trace GPX de %ld points (%.0f Mo), médianes de %d tours :\n", points_gpx,
                static_cast<double>(std::filesystem::file_size(gpx)) / 1e6, repetitions_gpx);
    std::printf("  processeur %.2f s ; les mêmes points en PCX5 %.2f s (rapport %.2f)\n",
                r[0].mediane_processeur, r[1].mediane_processeur,
                r[0].mediane_processeur / r[1].mediane_processeur);
    std::printf("  pic mémoire %.1f Mo (visé : au plus %.0f Mo) %s\n", mo, pic_vise_mo,
                mo <= pic_vise_mo ? "atteint" : "MANQUÉ");
    return mo <= pic_vise_mo;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage : mesure_datums_et_routes TRELVIX_CLI DOSSIER\n");
        return 2;
    }
    try {
        dossier_banc dossier(argv[2]);
        bool datums = mesurer_datums(argv[1], dossier);
        std::printf("\n");
        bool routes = mesurer_routes(argv[1], dossier);
        std::printf("\n");
        bool gpx = mesurer_gpx(argv[1], dossier);
        return datums && routes && gpx ? 0 : 1;
    } catch (const std::exception& erreur) {
        std::fprintf(stderr, "mesure_datums_et_routes : %s\n", erreur.what());
        return 2;
    }
}
