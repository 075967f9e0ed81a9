#include "nom_sortie.h"

#include "ecriture/extension_itineraire.h"

namespace trelvix::cli {

namespace {

#ifdef _WIN32
// On Windows "\\" separates folders as "/" does, and a drive's name ends at ":".
constexpr std::string_view separateurs = "/\\:";
constexpr char separateur = '\\';
#else
constexpr std::string_view separateurs = "/";
constexpr char separateur = '/';
#endif

// The last component of a path, trailing "/" ignored.
std::string_view dernier_composant(std::string_view chemin) {
    while (chemin.size() > 1 && separateurs.find(chemin.back()) != std::string_view::npos)
        chemin.remove_suffix(1);
    std::size_t barre = chemin.find_last_of(separateurs);
    return barre == std::string_view::npos || chemin.size() == 1 ? chemin
                                                                 : chemin.substr(barre + 1);
}

}  // namespace

std::string nom_sortie(std::string_view entree) {
    std::string_view nom = dernier_composant(entree);
    std::size_t point = nom.rfind('.');
    if (point != std::string_view::npos && point > 0) nom = nom.substr(0, point);
    return std::string(nom) + std::string(extension_itineraire);
}

std::string chemin_dans_dossier(std::string_view dossier, std::string_view nom) {
    std::string chemin(dossier);
    if (chemin.empty() || separateurs.find(chemin.back()) == std::string_view::npos)
        chemin += separateur;
    chemin += nom;
    return chemin;
}

}  // namespace trelvix::cli
