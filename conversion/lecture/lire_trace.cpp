#include "conversion/lecture/lire_trace.h"

#include "conversion/lecture/debut_trace.h"
#include "conversion/lecture/lire_pcx5.h"
#include "conversion/lecture/lire_xml.h"

namespace trelvix {

namespace {

// The track's form, from as many of its first bytes as it takes (twice as many each time, so
// that a pipe's small pieces cost no more than one look at each byte or two).
forme_trace forme_de(fichier_entree& entree) {
    for (std::size_t voulus = 4;; voulus *= 2) {
        const std::string_view premiers = entree.premiers_octets(voulus);
        const bool tout = premiers.size() < voulus || voulus >= fichier_entree::taille_bloc;
        if (const std::optional<forme_trace> forme = forme_du_debut(premiers, tout)) return *forme;
    }
}

}  // namespace

void lire_trace(fichier_entree& entree, destination_etapes& destination, bilan_lecture* bilan,
                options_lecture options) {
    const forme_trace forme = forme_de(entree);
    if (forme.xml)
        lire_XML(entree, forme.codage, destination, bilan, options);
    else
        lire_PCX5(entree, destination, bilan, options);
}

}  // namespace trelvix
