#include "cli/nom_sortie.h"

#include "cli/conventions_systeme.h"
#include "conversion/fichiers/dossier_et_nom.h"
#include "programmes/extension_itineraire.h"

namespace trelvix::cli {

namespace {

// The last component of a path, trailing "/" ignored.
std::string_view dernier_composant(std::string_view chemin) {
    const std::string_view separateurs = conventions_systeme.separateurs;
    // Stops at one character, so that a path made only of separators is not emptied.
    while (chemin.size() > 1 && separateurs.find(chemin.back()) != std::string_view::npos)
        chemin.remove_suffix(1);
    return chemin.size() == 1 ? chemin : chemin.substr(debut_du_nom(chemin, separateurs));
}

bool finit_par(std::string_view texte, std::string_view fin) {
    if (texte.size() < fin.size()) return false;
    texte.remove_prefix(texte.size() - fin.size());
    for (std::size_t k = 0; k < fin.size(); ++k) {
        const auto minuscule = [](char c) {
            return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        };
        if (minuscule(texte[k]) != minuscule(fin[k])) return false;
    }
    return true;
}

}  // namespace

std::string nom_avec_suffixe(std::string_view sortie, std::string_view suffixe,
                             std::string_view extension) {
    const std::size_t fin =
        finit_par(sortie, extension) ? sortie.size() - extension.size() : sortie.size();
    std::string nom(sortie.substr(0, fin));
    nom += '-';
    nom += suffixe;
    nom += sortie.substr(fin);
    return nom;
}

std::string nom_sortie(std::string_view entree, std::string_view extension) {
    std::string_view nom = dernier_composant(entree);
    std::size_t point = nom.rfind('.');
    if (point != std::string_view::npos && point > 0) nom = nom.substr(0, point);
    return std::string(nom) + std::string(extension);
}

std::string chemin_dans_dossier(std::string_view dossier, std::string_view nom) {
    std::string chemin(dossier);
    // A folder that already ends with a separator gets no second one: "routes/" and "a.rdn" give
    // "routes/a.rdn".
    if (chemin.empty() ||
        conventions_systeme.separateurs.find(chemin.back()) == std::string_view::npos)
        chemin += conventions_systeme.separateur;
    chemin += nom;
    return chemin;
}

}  // namespace trelvix::cli
