#include "bench/essais_entrelaces.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "bench/mediane.h"
#include "bench/mesure_processus.h"

namespace trelvix::banc {

namespace {

mesure lancer(const essai& a_lancer) {
    // Each run then creates its output anew; a file not there yet is no error.
    if (!a_lancer.sortie.empty()) std::filesystem::remove(a_lancer.sortie);
    mesure resultat = mesurer(a_lancer.commande, a_lancer.sortie_standard);
    if (resultat.code != 0) throw std::runtime_error(a_lancer.commande[0] + " a échoué");
    return resultat;
}

}  // namespace

std::vector<resultat_essai> mesurer_entrelaces(const std::vector<essai>& essais, int repetitions) {
    for (const essai& a_lancer : essais) lancer(a_lancer);
    std::vector<std::vector<double>> temps(essais.size()), processeur(essais.size());
    std::vector<resultat_essai> resultats(essais.size());
    for (int tour = 0; tour < repetitions; ++tour) {
        for (std::size_t k = 0; k < essais.size(); ++k) {
            mesure une = lancer(essais[k]);
            temps[k].push_back(une.secondes);
            processeur[k].push_back(une.processeur);
            resultats[k].pic_memoire_ko = std::max(resultats[k].pic_memoire_ko, une.pic_memoire_ko);
        }
    }
    // Needs `repetitions` of at least 1: mediane indexes the series even when it is empty.
    for (std::size_t k = 0; k < essais.size(); ++k) {
        resultats[k].mediane_secondes = mediane(temps[k]);
        resultats[k].mediane_processeur = mediane(processeur[k]);
    }
    return resultats;
}

}  // namespace trelvix::banc
