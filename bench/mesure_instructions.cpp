// The instructions a point of each layout, alone: a million points each, converted under
// callgrind, the whole process divided by the points. A count that does not move with the
// machine's load, quick enough to run after every change to the reading.
//   mesure_instructions TRELVIX_CLI [DOSSIER]
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/dossier_banc.h"
#include "bench/generer_traces.h"
#include "bench/mesure_processus.h"

using namespace trelvix::banc;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage : mesure_instructions TRELVIX_CLI [DOSSIER]\n");
        return 2;
    }
    constexpr std::size_t million = 1'000'000;
    try {
        dossier_banc dossier(argc > 2 ? argv[2] : std::filesystem::temp_directory_path());
        std::printf("instructions par point (callgrind, 1 000 000 points) :\n");
        for (disposition forme :
             {disposition::lettres, disposition::degres_signes, disposition::degres_minutes,
              disposition::degres_minutes_secondes, disposition::minutes_a_part}) {
            std::string trace = dossier / "trace.txt";
            generer_trace_points(trace, million, forme);
            std::optional<double> compte = instructions(argv[1], trace, dossier.chemin());
            if (!compte) throw std::runtime_error("valgrind n'a pas pu compter");
            std::printf("  %7.1f  %s\n", *compte / million, nom_disposition(forme));
        }
        return 0;
    } catch (const std::exception& erreur) {
        std::fprintf(stderr, "mesure_instructions : %s\n", erreur.what());
        return 2;
    }
}
