#include "conversion/ecriture_choisie.h"

#include <string>

#include "conversion/ecriture/ecrire_ign.h"
#include "conversion/sortie_gpx.h"

namespace trelvix {

ecriture_choisie::ecriture_choisie(fichier_sortie& sortie, const etat_selection& selection,
                                   const bilan_lecture* bilan, points_de_passage* passages)
    : sortie_(sortie),
      altitudes_(selection.altitudes),
      gpx_(selection.format == format_sortie::gpx),
      ecrivain_(sortie, gpx_ && bilan ? noms_des_traces(*bilan) : nom_de_trace()) {
    if (!gpx_) return;
    ecrire_debut_GPX(sortie_, nom_du_fichier(selection.chemin_PCX5));
    if (passages)
        passages->parcourir(
            [&](const point_de_passage& point) { ecrire_point_de_passage_GPX(sortie_, point); });
}

void ecriture_choisie::debut(std::size_t nb_etapes) {
    if (!gpx_) ecrire_debut_IGN(sortie_, std::to_string(nb_etapes));
}

void ecriture_choisie::etape(const Etape& cellule) {
    if (gpx_)
        ecrivain_.ecrire(cellule);
    else
        ecrire_etape_IGN(sortie_, cellule, altitudes_);
}

void ecriture_choisie::fin() {
    if (gpx_)
        ecrivain_.terminer();
    else
        ecrire_fin_IGN(sortie_);
}

}  // namespace trelvix
