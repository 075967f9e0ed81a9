// What the window's preview of a 1,000,000-point track costs against a plain conversion of it:
// both in-process, alternated, medians of five runs of each, for each layout measured; the
// preview as the window makes it (calcul_apercu.h: the track read with each step's details,
// the summary, the bounded sample and the drawing), the conversion as Exporter runs it (into an
// itinéraire in the folder given, the current one by default, flushed to the device). Then,
// with "Alléger à 500 points", the thinned preview's time, and what it holds: the peak resident
// memory of one preview made alone in a run of this program, plain and thinned, against that of
// one conversion, plain and thinned as Exporter thins it, in bytes a step above the plain run.
//   mesure_apercu [DOSSIER]
//   mesure_apercu --une-fois apercu|conversion POINTS TRACE ITINERAIRE   (one run, measured)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/dossier_banc.h"
#include "bench/generer_traces.h"
#include "bench/mediane.h"
#include "bench/mesure_processus.h"
#include "conversion/convertir.h"
#include "window/commun/calcul_apercu.h"

using namespace trelvix;

namespace {

constexpr std::size_t points = 1'000'000;
constexpr std::size_t points_gardes = 500;  // "Alléger à 500 points", the window's default
constexpr int essais = 5;

template <typename F>
double en_ms(F travail) {
    auto debut = std::chrono::steady_clock::now();
    travail();
    std::chrono::duration<double, std::milli> duree = std::chrono::steady_clock::now() - debut;
    return duree.count();
}

// The conversion Exporter runs, thinned to `gardes` steps when not 0.
void convertir_comme_exporter(const etat_selection& selection, std::size_t gardes) {
    if (gardes == 0) return convertir(selection, [](std::string_view) {});
    amincissement aminci;
    aminci.points = gardes;
    convertir(
        selection, [](std::string_view) {}, operations_systeme(), nullptr, nullptr, &aminci);
}

std::size_t traits_apercu(const std::string& trace, std::size_t gardes) {
    return calculer_apercu(trace, "trace.txt", {.points = gardes}).dessin.traits.size();
}

// One preview or one conversion alone, for its peak memory.
int une_fois(std::string_view quoi, std::size_t gardes, const std::string& trace,
             const std::string& itineraire) {
    if (quoi == "apercu")
        traits_apercu(trace, gardes);
    else
        convertir_comme_exporter({trace, true, itineraire, true}, gardes);
    return 0;
}

// The program itself, to run it again for one measured run.
std::string ce_programme() {
    std::vector<char> chemin(4096);
    const ssize_t lu = ::readlink("/proc/self/exe", chemin.data(), chemin.size() - 1);
    return lu > 0 ? std::string(chemin.data(), static_cast<std::size_t>(lu)) : "mesure_apercu";
}

// The peak resident memory, in kilobytes, of one run of `quoi` with `gardes` steps kept.
long pic_ko(const std::string& quoi, std::size_t gardes, const std::string& trace,
            const std::string& itineraire) {
    const banc::mesure faite = banc::mesurer(
        {ce_programme(), "--une-fois", quoi, std::to_string(gardes), trace, itineraire});
    if (faite.code != 0) {
        std::fprintf(stderr, "mesure_apercu : l'essai %s a échoué (%d)\n", quoi.c_str(),
                     faite.code);
        std::exit(1);
    }
    return faite.pic_memoire_ko;
}

double octets_par_etape(long aminci_ko, long entier_ko) {
    return static_cast<double>(aminci_ko - entier_ko) * 1024.0 / static_cast<double>(points);
}

// The figures of one layout's track, its itinéraire written beside it.
void mesurer_temps(banc::disposition forme, const std::string& trace, const std::string& sortie) {
    const etat_selection selection{trace, true, sortie, true};
    std::size_t traits = 0, traits_aminci = 0;
    const auto conversion = [&] { convertir_comme_exporter(selection, 0); };
    const auto apercu_seul = [&] { traits = traits_apercu(trace, 0); };
    const auto apercu_aminci = [&] { traits_aminci = traits_apercu(trace, points_gardes); };
    conversion();  // warms the caches
    apercu_seul();
    apercu_aminci();
    std::vector<double> convertir_ms, apercu_ms, aminci_ms;
    for (int essai = 0; essai < essais; ++essai) {
        convertir_ms.push_back(en_ms(conversion));
        apercu_ms.push_back(en_ms(apercu_seul));
        aminci_ms.push_back(en_ms(apercu_aminci));
    }
    const double c = banc::mediane(convertir_ms), a = banc::mediane(apercu_ms),
                 m = banc::mediane(aminci_ms);
    std::printf(
        "%-16s %zu points  conversion %8.1f ms  aperçu %8.1f ms  rapport %.2f  (%zu traits)\n",
        banc::nom_disposition(forme), points, c, a, a / c, traits);
    std::printf("%-16s allégé à %zu      aperçu %8.1f ms  rapport %.2f  (%zu traits)\n", "",
                points_gardes, m, m / c, traits_aminci);
    std::fflush(stdout);
}

// Each run started by this one inherits its peak memory so far: these are measured while it
// is still small, before anything of a track is read in it.
void mesurer_memoire(banc::disposition forme, const std::string& trace, const std::string& sortie) {
    const long apercu_ko = pic_ko("apercu", 0, trace, sortie),
               apercu_aminci_ko = pic_ko("apercu", points_gardes, trace, sortie),
               conversion_ko = pic_ko("conversion", 0, trace, sortie),
               conversion_aminci_ko = pic_ko("conversion", points_gardes, trace, sortie);
    std::printf(
        "%-16s mémoire : aperçu %ld Ko, allégé %ld Ko (%.1f octets par étape de plus) ; "
        "conversion %ld Ko, allégée %ld Ko (%.1f octets par étape de plus)\n",
        banc::nom_disposition(forme), apercu_ko, apercu_aminci_ko,
        octets_par_etape(apercu_aminci_ko, apercu_ko), conversion_ko, conversion_aminci_ko,
        octets_par_etape(conversion_aminci_ko, conversion_ko));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 6 && std::string_view(argv[1]) == "--une-fois")
        return une_fois(argv[2], std::strtoul(argv[3], nullptr, 10), argv[4], argv[5]);
    banc::dossier_banc dossier(argc > 1 ? argv[1] : ".");
    const banc::disposition formes[] = {banc::disposition::lettres,
                                        banc::disposition::degres_signes};
    const auto trace = [&](banc::disposition forme) {
        return dossier / ("trace_" + std::to_string(static_cast<int>(forme)) + ".txt");
    };
    for (banc::disposition forme : formes) banc::generer_trace_points(trace(forme), points, forme);
    const std::string sortie = dossier / "itineraire.rdn";
    for (banc::disposition forme : formes) mesurer_memoire(forme, trace(forme), sortie);
    for (banc::disposition forme : formes) mesurer_temps(forme, trace(forme), sortie);
    return 0;
}
