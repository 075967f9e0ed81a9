#include "window/commun/selection_fenetre.h"

#include "window/commun/suffixe_ign.h"

namespace trelvix {

void garder_choix_PCX5(etat_selection& selection, std::string_view nom_garde) {
    selection.chemin_PCX5 = nom_garde;
    selection.choisi_PCX5 = !nom_garde.empty();
}

void garder_choix_IGN(etat_selection& selection, std::string_view nom_garde, format_sortie format) {
    selection.format = format;
    selection.chemin_IGN =
        chemin_avec_suffixe(nom_garde, format == format_sortie::gpx ? suffixe_GPX : suffixe_IGN);
    selection.choisi_IGN = !nom_garde.empty();
}

}  // namespace trelvix
