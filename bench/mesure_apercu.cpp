// What the window's preview of a 1,000,000-point track costs against a plain conversion of it:
// both in-process, alternated, medians of five runs of each, for each layout measured; the
// preview as the window makes it (calcul_apercu.h: the track read with each step's details,
// the summary, the bounded sample and the drawing), the conversion as Exporter runs it (into an
// itinéraire in the folder given, the current one by default, flushed to the device).
//   mesure_apercu [DOSSIER]
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/dossier_banc.h"
#include "bench/generer_traces.h"
#include "bench/mediane.h"
#include "conversion/convertir.h"
#include "window/commun/calcul_apercu.h"

using namespace trelvix;

namespace {

constexpr std::size_t points = 1'000'000;
constexpr int essais = 5;

template <typename F>
double en_ms(F travail) {
    auto debut = std::chrono::steady_clock::now();
    travail();
    std::chrono::duration<double, std::milli> duree = std::chrono::steady_clock::now() - debut;
    return duree.count();
}

}  // namespace

int main(int argc, char* argv[]) {
    banc::dossier_banc dossier(argc > 1 ? argv[1] : ".");
    for (banc::disposition forme : {banc::disposition::lettres, banc::disposition::degres_signes}) {
        banc::generer_trace_points(dossier / "trace.txt", points, forme);
        const etat_selection selection{dossier / "trace.txt", true, dossier / "itineraire.rdn",
                                       true};
        std::size_t traits = 0;
        const auto conversion = [&] { convertir(selection, [](std::string_view) {}); };
        const auto apercu_seul = [&] {
            traits = calculer_apercu(selection.chemin_PCX5, "trace.txt", {}).dessin.traits.size();
        };
        conversion();  // warms the caches
        apercu_seul();
        std::vector<double> convertir_ms, apercu_ms;
        for (int essai = 0; essai < essais; ++essai) {
            convertir_ms.push_back(en_ms(conversion));
            apercu_ms.push_back(en_ms(apercu_seul));
        }
        const double c = banc::mediane(convertir_ms), a = banc::mediane(apercu_ms);
        std::printf(
            "%-16s %zu points  conversion %8.1f ms  aperçu %8.1f ms  rapport %.2f  (%zu "
            "traits)\n",
            banc::nom_disposition(forme), points, c, a, a / c, traits);
        std::fflush(stdout);
    }
    return 0;
}
