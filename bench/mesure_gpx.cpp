// What writing a GPX costs against writing the itinéraire of the same steps:
// - the whole trelvix-cli, a million-point PCX5 track converted to each, and its peak memory
//   for a hundred thousand and a million points (the GPX is written as it is read: the same);
// - in the process, a million steps of a walk (each with an altitude and a time, as real
//   tracks have them) written through the output's buffer into a file on /dev/shm, as a GPX
//   and as an itinéraire with and without altitudes (medians of interleaved runs), then the
//   same steps without altitudes nor times, as GPX and as the itinéraire.
//   mesure_gpx TRELVIX_CLI [DOSSIER]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/dossier_banc.h"
#include "bench/generer_traces.h"
#include "bench/mediane.h"
#include "bench/mesure_processus.h"
#include "conversion/ecriture/ecrire_gpx.h"
#include "conversion/ecriture/ecrire_ign.h"
#include "conversion/fichiers/fichier_sortie.h"
#include "conversion/fichiers/operations_fichiers.h"
#include "conversion/lecture/nombres.h"

using namespace trelvix;
using namespace trelvix::banc;

namespace {

constexpr std::size_t million = 1'000'000;
constexpr std::size_t cent_mille = 100'000;
constexpr int essais = 7;
constexpr double rapport_vise = 1.5;

// A walk's steps as the readers make them: positions worked out, altitude and time.
std::vector<Etape> marche(std::size_t n) {
    std::vector<Etape> etapes(n);
    double latitude = 45, longitude = 6;
    for (std::size_t i = 0; i < n; ++i) {
        latitude += 1e-5 * std::cos(static_cast<double>(i) / 50);
        longitude += 1.4e-5 * std::sin(static_cast<double>(i) / 70);
        ecrire_position_calculee(latitude, longitude, etapes[i]);
        etapes[i].altitude_dm =
            static_cast<std::int32_t>(15000 + 4000 * std::sin(static_cast<double>(i) / 3000));
        etapes[i].temps = 1'700'000'000u + static_cast<std::uint32_t>(i) * 5;
    }
    return etapes;
}

// Seconds to write `etapes` with `ecrire` into a new file, not put in place (given up).
double duree(const std::string& chemin, const std::function<void(fichier_sortie&)>& ecrire) {
    const auto debut = std::chrono::steady_clock::now();
    {
        fichier_sortie sortie(operations_systeme(), chemin, -1);
        ecrire(sortie);
        sortie.vider();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

void ecriture_seule(const std::vector<Etape>& etapes, const dossier_banc& dossier) {
    const auto gpx = [&](fichier_sortie& sortie) {
        ecrire_debut_GPX(sortie, "marche.txt");
        ecrivain_gpx ecrivain(sortie, nullptr);
        for (const Etape& e : etapes) ecrivain.ecrire(e);
        ecrivain.terminer();
    };
    const auto itineraire = [&](bool altitudes) {
        return [&, altitudes](fichier_sortie& sortie) {
            ecrire_debut_IGN(sortie, std::to_string(etapes.size()));
            for (const Etape& e : etapes) ecrire_etape_IGN(sortie, e, altitudes);
            ecrire_fin_IGN(sortie);
        };
    };
    std::vector<double> t_gpx, t_rdn_a, t_rdn;
    for (int k = 0; k < essais; ++k) {
        t_gpx.push_back(duree(dossier / "marche.gpx", gpx));
        t_rdn_a.push_back(duree(dossier / "marche_a.rdn", itineraire(true)));
        t_rdn.push_back(duree(dossier / "marche.rdn", itineraire(false)));
    }
    const double gpx_s = mediane(t_gpx), rdn_a_s = mediane(t_rdn_a), rdn_s = mediane(t_rdn);
    std::printf("Écriture seule, %zu étapes avec altitude et temps (médianes de %d essais) :\n",
                million, essais);
    std::printf("  GPX                          %7.1f ms  %5.1f ns/étape\n", gpx_s * 1e3,
                gpx_s * 1e9 / million);
    std::printf("  itinéraire avec altitudes    %7.1f ms  %5.1f ns/étape\n", rdn_a_s * 1e3,
                rdn_a_s * 1e9 / million);
    std::printf("  itinéraire sans altitudes    %7.1f ms  %5.1f ns/étape\n", rdn_s * 1e3,
                rdn_s * 1e9 / million);
    const double rapport = gpx_s / rdn_a_s;
    std::printf("  GPX / itinéraire avec altitudes : %.2f (objectif <= %.1f : %s)\n", rapport,
                rapport_vise, rapport <= rapport_vise ? "atteint" : "MANQUÉ");
    std::printf("  GPX / itinéraire sans altitudes : %.2f\n", gpx_s / rdn_s);

    // The same steps with their positions only, as a track without altitudes nor times gives
    // them: the GPX and the itinéraire hold the same then.
    std::vector<Etape> positions = etapes;
    for (Etape& e : positions) {
        e.altitude_dm = Etape::sans_altitude;
        e.temps = Etape::sans_temps;
    }
    const auto gpx_positions = [&](fichier_sortie& sortie) {
        ecrire_debut_GPX(sortie, "marche.txt");
        ecrivain_gpx ecrivain(sortie, nullptr);
        for (const Etape& e : positions) ecrivain.ecrire(e);
        ecrivain.terminer();
    };
    const auto rdn_positions = [&](fichier_sortie& sortie) {
        ecrire_debut_IGN(sortie, std::to_string(positions.size()));
        for (const Etape& e : positions) ecrire_etape_IGN(sortie, e);
        ecrire_fin_IGN(sortie);
    };
    std::vector<double> t_gpx_p, t_rdn_p;
    for (int k = 0; k < essais; ++k) {
        t_gpx_p.push_back(duree(dossier / "positions.gpx", gpx_positions));
        t_rdn_p.push_back(duree(dossier / "positions.rdn", rdn_positions));
    }
    const double gpx_p = mediane(t_gpx_p), rdn_p = mediane(t_rdn_p);
    std::printf("Écriture seule, les mêmes étapes sans altitude ni temps :\n");
    std::printf("  GPX                          %7.1f ms  %5.1f ns/étape\n", gpx_p * 1e3,
                gpx_p * 1e9 / million);
    std::printf("  itinéraire                   %7.1f ms  %5.1f ns/étape\n", rdn_p * 1e3,
                rdn_p * 1e9 / million);
    std::printf("  GPX / itinéraire : %.2f (objectif <= %.1f : %s)\n", gpx_p / rdn_p, rapport_vise,
                gpx_p / rdn_p <= rapport_vise ? "atteint" : "MANQUÉ");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage : mesure_gpx TRELVIX_CLI [DOSSIER]\n");
        return 2;
    }
    const std::string cli = argv[1];
    dossier_banc dossier(argc > 2 ? argv[2] : "/dev/shm");
    std::printf("trelvix-cli, trace PCX5 (positions lettrées, altitude et temps) :\n");
    for (std::size_t points : {cent_mille, million}) {
        const std::string trace = dossier / ("trace_" + std::to_string(points) + ".txt");
        generer_trace_points(trace, points);
        struct sortie {
            const char* nom;
            std::vector<std::string> options;
            std::string fichier;
        };
        for (const sortie& s :
             {sortie{"GPX", {}, "sortie.gpx"}, sortie{"itinéraire -a", {"-a"}, "sortie_a.rdn"},
              sortie{"itinéraire", {}, "sortie.rdn"}}) {
            std::vector<double> secondes;
            long pic = 0;
            for (int k = 0; k < 3; ++k) {
                std::vector<std::string> commande{cli, "-q"};
                commande.insert(commande.end(), s.options.begin(), s.options.end());
                commande.push_back(trace);
                commande.push_back(dossier / s.fichier);
                const mesure m = mesurer(commande);
                if (m.code != 0) {
                    std::fprintf(stderr, "trelvix-cli a échoué (%d)\n", m.code);
                    return 1;
                }
                secondes.push_back(m.secondes);
                pic = std::max(pic, m.pic_memoire_ko);
            }
            std::printf("  %8zu points  %-14s %8.1f ms  pic mémoire %6.1f Mo\n", points, s.nom,
                        mediane(secondes) * 1e3, static_cast<double>(pic) / 1024);
        }
    }
    // After the programs: a child counts the memory its parent had when it started.
    const std::vector<Etape> etapes = marche(million);
    ecriture_seule(etapes, dossier);
    return 0;
}
