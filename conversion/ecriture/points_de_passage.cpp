#include "conversion/ecriture/points_de_passage.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace trelvix {

static_assert(std::is_trivially_copyable_v<Etape>,
              "positions go to the file as they are in memory");

namespace {

void ecrire_texte(fichier_temporaire& fichier, const std::string& texte) {
    const auto longueur = static_cast<std::uint32_t>(texte.size());
    fichier.ecrire(&longueur, sizeof longueur);
    fichier.ecrire(texte.data(), texte.size());
}

// Reads exactly `taille` bytes; false at the file's end.
bool lire_exactement(fichier_temporaire& fichier, void* tampon, std::size_t taille) {
    auto* octets = static_cast<char*>(tampon);
    std::size_t lus = 0;
    while (lus < taille) {
        const std::size_t n = fichier.lire(octets + lus, taille - lus);
        if (n == 0) return false;
        lus += n;
    }
    return true;
}

bool lire_texte(fichier_temporaire& fichier, std::string& texte) {
    std::uint32_t longueur = 0;
    if (!lire_exactement(fichier, &longueur, sizeof longueur)) return false;
    texte.resize(longueur);
    return lire_exactement(fichier, texte.data(), longueur);
}

bool lire_point(fichier_temporaire& fichier, point_de_passage& point) {
    return lire_exactement(fichier, &point.position, sizeof point.position) &&
           lire_texte(fichier, point.nom) && lire_texte(fichier, point.commentaire) &&
           lire_texte(fichier, point.description);
}

}  // namespace

void points_de_passage::ajouter(const point_de_passage& point) {
    if (recents_.size() == gardes_en_memoire) mettre_de_cote();
    recents_.push_back(point);
    ++nombre_;
}

void points_de_passage::mettre_de_cote() {
    if (!anciens_) anciens_ = std::make_unique<fichier_temporaire>();
    for (const point_de_passage& point : recents_) {
        anciens_->ecrire(&point.position, sizeof point.position);
        ecrire_texte(*anciens_, point.nom);
        ecrire_texte(*anciens_, point.commentaire);
        ecrire_texte(*anciens_, point.description);
    }
    recents_.clear();
}

void points_de_passage::parcourir(const std::function<void(const point_de_passage&)>& chacun) {
    if (anciens_) {
        anciens_->revenir_au_debut();
        point_de_passage point;
        while (lire_point(*anciens_, point)) chacun(point);
    }
    for (const point_de_passage& point : recents_) chacun(point);
}

}  // namespace trelvix
