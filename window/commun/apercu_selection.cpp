#include "window/commun/apercu_selection.h"

#include <string_view>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "window/commun/conventions_fenetre.h"
#include "window/commun/trace_a_lire.h"

namespace trelvix {

namespace {

std::string_view nom_de_fichier(std::string_view chemin) {
    const std::size_t separateur = chemin.find_last_of(conventions_fenetre::separateurs_chemin);
    return separateur == std::string_view::npos ? chemin : chemin.substr(separateur + 1);
}

}  // namespace

std::optional<apercu> apercu_de_la_selection(const etat_selection& selection,
                                             const options_apercu& options) {
    if (!selection.choisi_PCX5 || !trace_a_lire(selection.chemin_PCX5)) return std::nullopt;
    try {
        return calculer_apercu(selection.chemin_PCX5, nom_de_fichier(selection.chemin_PCX5),
                               options);
    } catch (const erreur_es& erreur) {
        if (erreur.numero() == erreur_fichier_introuvable ||
            erreur.numero() == erreur_chemin_introuvable)
            return std::nullopt;
        throw;
    }
}

}  // namespace trelvix
