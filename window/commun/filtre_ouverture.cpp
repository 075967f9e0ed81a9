#include "window/commun/filtre_ouverture.h"

#include "window/commun/conventions_fenetre.h"
#include "window/commun/textes_fenetre.h"

namespace trelvix {

std::string filtre_PCX5() {
    std::string filtre(filtre_traces);
    filtre.append("|").append(libelle_tous_fichiers).append("|");
    return filtre.append(conventions_fenetre::motif_tous_fichiers);
}

}  // namespace trelvix
