#pragma once

#include <functional>
#include <string_view>

#include "conversion/convertir.h"
#include "conversion/etat_selection.h"
#include "conversion/fichiers/operations_fichiers.h"
#include "conversion/lecture/bilan_lecture.h"
#include "window/commun/options_fenetre.h"
#include "window/commun/statut_ajuste.h"

namespace trelvix {

// What a window's conversion tells besides its status texts: what the reader could not read,
// and whether the thinning asked could not be done for want of PROJ (every step written).
struct compte_rendu_fenetre {
    bilan_lecture lecture;
    bool non_allegee = false;
};

// One conversion of the window, with the options its row shows: each step's altitude when
// asked (the itinéraire of `trelvix-cli --altitudes`), the steps thinned to `options.points`
// when it is not 0 (`--points N`); `compte_rendu` filled before the status texts are shown. A
// failure goes on knowing its file (the track when the failure is in the track's contents).
void convertir_avec_options(const etat_selection& selection, const options_fenetre& options,
                            const afficheur_statut& afficher_statut,
                            compte_rendu_fenetre& compte_rendu,
                            operations_fichiers& operations = operations_systeme());

// The conversion a window's Exporter runs: its status texts shown by `montrer_statut`, with
// what the reader could not read told beside "Conversion terminée" in the room `tient`
// measures (statut_conversion.h); a failure goes on to the window's error box.
void convertir_depuis_fenetre(const etat_selection& selection, const options_fenetre& options,
                              const std::function<void(std::string_view)>& montrer_statut,
                              const tient_statut& tient);

}  // namespace trelvix
