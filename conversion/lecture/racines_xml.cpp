#include "conversion/lecture/racines_xml.h"

#include "conversion/lecture/lire_gpx.h"
#include "conversion/lecture/lire_randonnee.h"

namespace trelvix {

std::unique_ptr<lecteur_xml> lecteur_de_racine(const element_xml& racine,
                                               const contexte_lecture& contexte) {
    if (racine_gpx(racine.nom())) return lecteur_GPX(contexte);
    if (racine_randonnee(racine.nom_complet)) return lecteur_randonnee(contexte);
    return nullptr;
}

}  // namespace trelvix
