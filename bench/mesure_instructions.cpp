// The instructions a point of each layout, alone: a million points each, converted under
// callgrind, the whole process divided by the points; then what -b, --altitudes and --points
// 1000 cost on the same tracks, as ratios to the plain conversion; then a million points of a
// watch's GPX read with their altitudes and times, against expat's own xmlwf on the same file
// (instructions, and processor time). Counts that do not move with the machine's load; the
// counts run side by side, each in its own callgrind.
//   mesure_instructions TRELVIX_CLI [DOSSIER]
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/dossier_banc.h"
#include "bench/essais_entrelaces.h"
#include "bench/generer_traces.h"
#include "bench/mesure_processus.h"

using namespace trelvix::banc;

namespace {

constexpr std::size_t million = 1'000'000;

struct disposition_visee {
    disposition forme;
    double visees;  // instructions a point: the figure before the step's details, plus 5 %
};

// The instructions a point measured on 2027-01-02 (docs/mesures.md), plus 5 %.
constexpr disposition_visee dispositions[] = {
    {disposition::lettres, 141.8 * 1.05},
    {disposition::degres_signes, 141.7 * 1.05},
    {disposition::degres_minutes, 352.7 * 1.05},
    {disposition::degres_minutes_secondes, 371.4 * 1.05},
    {disposition::minutes_a_part, 368.7 * 1.05},
};

// What each option adds, as the ratio of its run's instructions to the plain run's.
const std::vector<std::vector<std::string>> options_mesurees = {
    {}, {"-b"}, {"--altitudes"}, {"--points", "1000"}};

constexpr double rapport_vise_gpx = 1.5;
constexpr int tours_gpx = 5;

double compter(std::future<std::optional<double>>& compte) {
    const std::optional<double> valeur = compte.get();
    if (!valeur) throw std::runtime_error("valgrind n'a pas pu compter");
    return *valeur;
}

bool mesurer_dispositions(const std::string& cli, const dossier_banc& dossier) {
    std::vector<std::vector<std::future<std::optional<double>>>> comptes;
    for (std::size_t d = 0; d < std::size(dispositions); ++d) {
        const std::string trace = dossier / ("trace" + std::to_string(d) + ".txt");
        generer_trace_points(trace, million, dispositions[d].forme);
        comptes.emplace_back();
        for (std::size_t o = 0; o < options_mesurees.size(); ++o)
            comptes.back().push_back(std::async(std::launch::async, [&, trace, d, o] {
                return instructions(cli, trace, dossier.chemin(), options_mesurees[o],
                                    "cg" + std::to_string(d) + "_" + std::to_string(o));
            }));
    }
    bool atteint = true;
    std::printf(
        "instructions par point (callgrind, 1 000 000 points) ; le coût des options en "
        "rapport à la conversion simple :\n");
    std::printf("  %7s  %7s  %7s  %7s  %9s\n", "simple", "visé", "-b", "-a", "--points 1000");
    for (std::size_t d = 0; d < std::size(dispositions); ++d) {
        const double simple = compter(comptes[d][0]);
        const bool ici = simple / million <= dispositions[d].visees;
        atteint = atteint && ici;
        std::printf("  %7.1f  %7.1f  %7.2f  %7.2f  %9.2f  %s%s\n", simple / million,
                    dispositions[d].visees, compter(comptes[d][1]) / simple,
                    compter(comptes[d][2]) / simple, compter(comptes[d][3]) / simple,
                    nom_disposition(dispositions[d].forme), ici ? "" : " (MANQUÉ)");
    }
    return atteint;
}

// A watch's GPX read with its altitudes and times (-a: the step's details), against xmlwf,
// which parses the same file with the same expat and does nothing else.
bool mesurer_gpx(const std::string& cli, const dossier_banc& dossier) {
    const std::string gpx = dossier / "montre.gpx";
    generer_trace_gpx(gpx, million);
    auto trelvix = std::async(std::launch::async, [&] {
        return instructions(cli, gpx, dossier.chemin(), {"-a"}, "cg_gpx");
    });
    auto xmlwf = std::async(std::launch::async, [&] {
        return instructions_commande({"xmlwf", gpx}, dossier.chemin(), "cg_xmlwf");
    });
    const double compte_trelvix = compter(trelvix), compte_xmlwf = compter(xmlwf);
    const std::vector<resultat_essai> temps = mesurer_entrelaces(
        {{{cli, "-a", gpx, dossier / "g.rdn"}, dossier / "g.rdn", {}}, {{"xmlwf", gpx}, {}, {}}},
        tours_gpx);
    const double rapport = compte_trelvix / compte_xmlwf;
    std::printf(
        "GPX d'une montre, 1 000 000 points (%.0f Mo), altitudes et heures lues (-a), "
        "contre xmlwf :\n",
        static_cast<double>(std::filesystem::file_size(gpx)) / 1e6);
    std::printf(
        "  instructions par point : trelvix-cli -a %.0f ; xmlwf %.0f ; rapport %.2f "
        "(visé : au plus %.1f) %s\n",
        compte_trelvix / million, compte_xmlwf / million, rapport, rapport_vise_gpx,
        rapport <= rapport_vise_gpx ? "atteint" : "MANQUÉ");
    std::printf(
        "  processeur (médianes de %d tours) : trelvix-cli -a %.2f s ; xmlwf %.2f s ; "
        "rapport %.2f\n",
        tours_gpx, temps[0].mediane_processeur, temps[1].mediane_processeur,
        temps[0].mediane_processeur / temps[1].mediane_processeur);
    return rapport <= rapport_vise_gpx;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage : mesure_instructions TRELVIX_CLI [DOSSIER]\n");
        return 2;
    }
    try {
        dossier_banc dossier(argc > 2 ? argv[2] : std::filesystem::temp_directory_path());
        const bool dispositions_atteintes = mesurer_dispositions(argv[1], dossier);
        std::printf("\n");
        const bool gpx_atteint = mesurer_gpx(argv[1], dossier);
        return dispositions_atteintes && gpx_atteint ? 0 : 1;
    } catch (const std::exception& erreur) {
        std::fprintf(stderr, "mesure_instructions : %s\n", erreur.what());
        return 2;
    }
}
