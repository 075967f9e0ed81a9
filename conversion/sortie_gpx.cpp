#include "conversion/sortie_gpx.h"

namespace trelvix {

std::string_view nom_du_fichier(std::string_view chemin) {
    if (chemin == "-") return {};
    const std::size_t barre = chemin.find_last_of("/\\");
    return barre == std::string_view::npos ? chemin : chemin.substr(barre + 1);
}

nom_de_trace noms_des_traces(const bilan_lecture& bilan) {
    return [&bilan](std::uint16_t trace) -> std::string_view {
        for (std::size_t k = 0; k < bilan.nb_noms_traces; ++k)
            if (bilan.noms_traces[k].trace == trace) return bilan.noms_traces[k].nom;
        return {};
    };
}

}  // namespace trelvix
