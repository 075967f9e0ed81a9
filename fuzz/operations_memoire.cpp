#include "operations_memoire.h"

#include <cstdlib>
#include <cstring>

namespace trelvix::fuzz {

operations_fichiers::poignee operations_memoire::ouvrir_lecture(const std::string&) {
    fermetures_[poignee_entree] = 0;
    return poignee_entree;
}

operations_fichiers::poignee operations_memoire::creer_ecriture(const std::string&,
                                                                poignee entree) {
    if (entree != poignee_entree) std::abort();
    fermetures_[poignee_sortie] = 0;
    return poignee_sortie;
}

std::size_t operations_memoire::lire(poignee fichier, char* tampon, std::size_t taille) {
    if (fichier != poignee_entree || fermetures_[fichier] != 0) std::abort();
    if (taille_lecture_max_ && taille > taille_lecture_max_) taille = taille_lecture_max_;
    std::size_t reste = entree_.size() - lu_;
    if (taille > reste) taille = reste;
    std::memcpy(tampon, entree_.data() + lu_, taille);
    lu_ += taille;
    return taille;
}

void operations_memoire::verifier_entree(poignee entree) {
    if (entree != poignee_entree || fermetures_[entree] != 0) std::abort();
}

void operations_memoire::ecrire(poignee fichier, const char* donnees, std::size_t taille) {
    if (fichier != poignee_sortie || fermetures_[fichier] != 0 || validee_) std::abort();
    sortie_.append(donnees, taille);
}

void operations_memoire::valider(poignee sortie) {
    if (sortie != poignee_sortie || fermetures_[sortie] != 0 || validee_) std::abort();
    validee_ = true;
}

std::optional<identite_fichier> operations_memoire::identifier(const std::string&) {
    return std::nullopt;
}

void operations_memoire::fermer(poignee fichier) {
    auto trouve = fermetures_.find(fichier);
    if (trouve == fermetures_.end()) std::abort();
    ++trouve->second;
}

int operations_memoire::fermetures(poignee fichier) const {
    auto trouve = fermetures_.find(fichier);
    return trouve == fermetures_.end() ? -1 : trouve->second;
}

}  // namespace trelvix::fuzz
