#include "conversion/lecture/racines_xml.h"

#include "conversion/lecture/lire_gpx.h"

namespace trelvix {

std::unique_ptr<lecteur_xml> lecteur_de_racine(const element_xml& racine,
                                               const contexte_lecture& contexte) {
    if (racine_gpx(racine.nom())) return lecteur_GPX(contexte);
    return nullptr;
}

}  // namespace trelvix
