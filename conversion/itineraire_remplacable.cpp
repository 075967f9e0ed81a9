#include "conversion/itineraire_remplacable.h"

#include <cstdint>

#include "conversion/lecture/lire_randonnee.h"

namespace trelvix {

namespace {

// A document whose root does not start within this many bytes is no itinéraire: Trelvix's own
// starts at byte 46.
constexpr std::size_t octets_lus_au_plus = 64 * 1024;

// A GPX document's root whose "creator" begins with the program's name: one Trelvix wrote.
bool ecrit_par_trelvix(const racine_xml& racine) {
    for (const auto& [nom, valeur] : racine.attributs)
        if (nom == "creator") return valeur.starts_with("Trelvix");
    return false;
}

}  // namespace

// Every kind of file a new itinéraire may take the place of is named here, from what the file
// layer let be read of it: its path as given, whether it is empty, its root and that root's
// attributes.
bool remplacable(const fichier_remplace& fichier) {
    if (fichier.vide) return true;
    if (!fichier.racine) return false;
    if (racine_randonnee(fichier.racine->nom)) return true;
    return fichier.racine->nom == "gpx" && ecrit_par_trelvix(*fichier.racine);
}

examen_remplace examen_itineraire(std::string_view chemin) {
    return [chemin](const lecteur_remplace& lire) {
        std::uint64_t lus = 0;
        const auto compter = [&](char* tampon, std::size_t taille, std::uint64_t position) {
            const std::size_t n = lire(tampon, taille, position);
            lus += n;
            return n;
        };
        fichier_remplace fichier{chemin, false, std::nullopt};
        fichier.racine = lire_racine_xml(compter, octets_lus_au_plus);
        fichier.vide = lus == 0;
        return remplacable(fichier);
    };
}

}  // namespace trelvix
