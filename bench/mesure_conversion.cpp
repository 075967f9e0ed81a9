// Measures trelvix-cli on large tracks and prints the figures: the time of converting a
// million points against the time of copying the same file with cp, and the converter's
// peak memory for that track and for a track whose one line is 100 MB long.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "generer_traces.h"
#include "mesure_processus.h"

using namespace trelvix::banc;

namespace {

constexpr std::size_t nombre_points = 1'000'000;
constexpr std::size_t longueur_ligne_longue = 100'000'000;
constexpr int nombre_essais = 5;
constexpr double rapport_vise = 3.0;
constexpr double pic_vise_points_mo = 48;
constexpr double pic_vise_ligne_longue_mo = 16;

// A fresh temporary folder, removed with its files at the end.
class dossier_de_travail {
  public:
    dossier_de_travail() {
        std::string modele =
            (std::filesystem::temp_directory_path() / "trelvix-banc-XXXXXX").string();
        if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
        chemin_ = modele;
    }
    ~dossier_de_travail() {
        std::error_code ignore;
        std::filesystem::remove_all(chemin_, ignore);
    }
    std::string operator/(const std::string& nom) const { return (chemin_ / nom).string(); }

  private:
    std::filesystem::path chemin_;
};

double mediane(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

double en_mo(long kilo_octets) {
    return static_cast<double>(kilo_octets) / 1024.0;
}

const char* verdict(bool atteint) {
    return atteint ? "atteint" : "MANQUÉ";
}

mesure mesurer_avec_succes(const std::vector<std::string>& commande) {
    mesure resultat = mesurer(commande);
    if (resultat.code != 0) throw std::runtime_error(commande[0] + " a échoué");
    return resultat;
}

// Returns true when both targets are met.
bool mesurer_million_points(const std::string& cli, const dossier_de_travail& dossier) {
    const std::string trace = dossier / "million.txt";
    const std::string copie = dossier / "copie.txt";
    const std::string route = dossier / "million.rdn";
    generer_trace_points(trace, nombre_points);
    std::printf("Trace de %zu points : %.1f Mo\n", nombre_points,
                static_cast<double>(std::filesystem::file_size(trace)) / 1e6);

    // One run of each first, so both start with the track in the page cache.
    mesurer_avec_succes({"cp", trace, copie});
    mesurer_avec_succes({cli, trace, route});
    std::vector<double> temps_cp, temps_dd, temps_conversion;
    long pic_ko = 0;
    for (int essai = 0; essai < nombre_essais; ++essai) {
        std::filesystem::remove(copie);
        temps_cp.push_back(mesurer_avec_succes({"cp", trace, copie}).secondes);
        std::filesystem::remove(copie);
        temps_dd.push_back(
            mesurer_avec_succes({"dd", "if=" + trace, "of=" + copie, "bs=128K"}).secondes);
        std::filesystem::remove(route);
        mesure conversion = mesurer_avec_succes({cli, trace, route});
        temps_conversion.push_back(conversion.secondes);
        pic_ko = std::max(pic_ko, conversion.pic_memoire_ko);
    }
    std::printf("Route écrite : %.1f Mo\n",
                static_cast<double>(std::filesystem::file_size(route)) / 1e6);

    double cp = mediane(temps_cp), conversion = mediane(temps_conversion);
    double rapport = conversion / cp;
    std::printf("Médianes sur %d essais :\n", nombre_essais);
    std::printf("  cp                     %8.1f ms\n", cp * 1000);
    // cp copies inside the kernel (copy_file_range); dd shows a copy through read and write.
    std::printf("  dd bs=128K             %8.1f ms (pour comparer)\n", mediane(temps_dd) * 1000);
    std::printf("  trelvix-cli            %8.1f ms\n", conversion * 1000);
    std::printf("  rapport                %8.2f   (visé : au plus %.0f) %s\n", rapport,
                rapport_vise, verdict(rapport <= rapport_vise));
    std::printf("  pic mémoire            %8.1f Mo (visé : au plus %.0f Mo) %s\n", en_mo(pic_ko),
                pic_vise_points_mo, verdict(en_mo(pic_ko) <= pic_vise_points_mo));
    std::filesystem::remove(trace);
    std::filesystem::remove(copie);
    std::filesystem::remove(route);
    return rapport <= rapport_vise && en_mo(pic_ko) <= pic_vise_points_mo;
}

bool mesurer_ligne_longue(const std::string& cli, const dossier_de_travail& dossier) {
    const std::string trace = dossier / "ligne_longue.txt";
    const std::string route = dossier / "ligne_longue.rdn";
    generer_trace_ligne_longue(trace, longueur_ligne_longue);
    mesure conversion = mesurer_avec_succes({cli, trace, route});
    std::printf("Trace d'une ligne de %.0f Mo :\n",
                static_cast<double>(longueur_ligne_longue) / 1e6);
    std::printf("  trelvix-cli            %8.1f ms\n", conversion.secondes * 1000);
    std::printf("  pic mémoire            %8.1f Mo (visé : au plus %.0f Mo) %s\n",
                en_mo(conversion.pic_memoire_ko), pic_vise_ligne_longue_mo,
                verdict(en_mo(conversion.pic_memoire_ko) <= pic_vise_ligne_longue_mo));
    return en_mo(conversion.pic_memoire_ko) <= pic_vise_ligne_longue_mo;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string cli = argc > 1 ? argv[1] : TRELVIX_CLI;
    try {
        dossier_de_travail dossier;
        bool atteints = mesurer_million_points(cli, dossier);
        std::printf("\n");
        atteints = mesurer_ligne_longue(cli, dossier) && atteints;
        std::printf("\n%s\n", atteints ? "Tous les objectifs sont atteints."
                                       : "Au moins un objectif est manqué.");
        return atteints ? 0 : 1;
    } catch (const std::exception& erreur) {
        std::fprintf(stderr, "mesure_conversion : %s\n", erreur.what());
        return 2;
    }
}
