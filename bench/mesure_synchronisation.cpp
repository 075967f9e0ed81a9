// Measures what putting the itinéraire on the device costs: the same conversion, in-process,
// with the flush to the device (fdatasync of the itinéraire, fsync of its folder) and without it,
// for a 2,000-point and a 1,000,000-point track, in each folder given (by default the current
// folder and /dev/shm, a tmpfs; mesurer_synchronisation.sh gives the build folder, on the
// disk, and /dev/shm). Prints the medians and their ratio. The
// program itself always flushes; only this benchmark turns it off.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/dossier_banc.h"
#include "bench/generer_traces.h"
#include "bench/mediane.h"
#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/posix/operations.h"

using namespace trelvix;

namespace {

struct taille_essai {
    std::size_t points;
    int essais;
};
constexpr taille_essai tailles[] = {{2'000, 21}, {1'000'000, 5}};

// One conversion's wall time, in milliseconds.
double convertir_en_ms(const etat_selection& selection, bool synchroniser) {
    operations_posix_impl operations({.synchroniser = synchroniser});
    auto debut = std::chrono::steady_clock::now();
    convertir(
        selection, [](std::string_view) {}, operations);
    std::chrono::duration<double, std::milli> duree = std::chrono::steady_clock::now() - debut;
    return duree.count();
}

void mesurer_dans(const std::string& parent) {
    banc::dossier_banc dossier(parent);
    for (const taille_essai& taille : tailles) {
        banc::generer_trace_points(dossier / "trace.txt", taille.points);
        etat_selection selection{dossier / "trace.txt", true, dossier / "itineraire.rdn", true};
        convertir_en_ms(selection, true);  // warms the caches
        std::vector<double> avec, sans;
        // Alternated, so that a slow moment of the machine weighs on both.
        for (int essai = 0; essai < taille.essais; ++essai) {
            avec.push_back(convertir_en_ms(selection, true));
            sans.push_back(convertir_en_ms(selection, false));
        }
        double m_avec = banc::mediane(avec), m_sans = banc::mediane(sans);
        std::printf(
            "%-28s %9zu points  sans vidage %9.2f ms  avec %9.2f ms  coût %+9.2f ms  "
            "rapport %.2f\n",
            parent.c_str(), taille.points, m_sans, m_avec, m_avec - m_sans, m_avec / m_sans);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> dossiers(argv + 1, argv + argc);
    if (dossiers.empty()) dossiers = {std::filesystem::current_path().string(), "/dev/shm"};
    try {
        for (const std::string& dossier : dossiers) mesurer_dans(dossier);
    } catch (const erreur_es& erreur) {
        std::fprintf(stderr, "échec de conversion : %d\n", erreur.numero());
        return 1;
    } catch (const std::exception& erreur) {
        std::fprintf(stderr, "%s\n", erreur.what());
        return 1;
    }
    return 0;
}
