#include "fuzz/operations_memoire.h"

#include <algorithm>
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
    // A cap of 0 means no cap. At the end of the input the rest is 0, so the call returns 0.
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
    exiger_sortie_ouverte(fichier);
    // As a file: at the place the writes got to, whatever was written at places or cut since.
    if (fin_ecrite_ > sortie_.size()) sortie_.resize(fin_ecrite_);
    // Replaces what lies beyond the offset and appends the remainder: with 10 bytes held, the
    // offset at 8 and 5 to write, 2 are replaced and the size becomes 13.
    sortie_.replace(fin_ecrite_, std::min(taille, sortie_.size() - fin_ecrite_), donnees, taille);
    fin_ecrite_ += taille;
}

std::optional<std::uint64_t> operations_memoire::taille_entree(poignee entree) {
    if (entree != poignee_entree) std::abort();
    return entree_.size();
}

bool operations_memoire::repositionnable(poignee sortie) {
    return sortie == poignee_sortie;
}

// Reads and writes at a place, capped like reads of the input, and never past the end
// written: the itinéraire moves its own bytes only.
std::size_t operations_memoire::lire_a(poignee sortie, char* tampon, std::size_t taille,
                                       std::uint64_t position) {
    exiger_sortie_ouverte(sortie);
    if (position > sortie_.size()) std::abort();
    if (taille_lecture_max_ && taille > taille_lecture_max_) taille = taille_lecture_max_;
    std::size_t reste = sortie_.size() - position;
    if (taille > reste) taille = reste;
    std::memcpy(tampon, sortie_.data() + position, taille);
    return taille;
}

void operations_memoire::ecrire_a(poignee sortie, const char* donnees, std::size_t taille,
                                  std::uint64_t position) {
    exiger_sortie_ouverte(sortie);
    if (position > sortie_.size()) std::abort();
    // A write may start right at the end, but not beyond it. It can lengthen the output without
    // moving fin_ecrite_, so the next ecrire() writes over the added bytes.
    if (position + taille > sortie_.size()) sortie_.resize(position + taille);
    std::memcpy(sortie_.data() + position, donnees, taille);
}

void operations_memoire::tronquer(poignee sortie, std::uint64_t taille) {
    exiger_sortie_ouverte(sortie);
    if (taille > sortie_.size()) std::abort();
    sortie_.resize(taille);
}

// The output is a new file: it replaces nothing.
void operations_memoire::verifier_remplace(poignee sortie, const examen_remplace&) {
    exiger_sortie_ouverte(sortie);
}

void operations_memoire::valider(poignee sortie) {
    exiger_sortie_ouverte(sortie);
    validee_ = true;
}

std::optional<identite_fichier> operations_memoire::identifier(const std::string&) {
    return std::nullopt;
}

void operations_memoire::fermer(poignee fichier) {
    auto trouve = fermetures_.find(fichier);
    if (trouve == fermetures_.end()) std::abort();
    // A second close is counted, not stopped, so fermetures() can show it as 2.
    ++trouve->second;
}

int operations_memoire::fermetures(poignee fichier) const {
    auto trouve = fermetures_.find(fichier);
    return trouve == fermetures_.end() ? -1 : trouve->second;
}

void operations_memoire::exiger_sortie_ouverte(poignee sortie) {
    // Because validee_ is tested too, a second valider() also aborts.
    if (sortie != poignee_sortie || fermetures_[sortie] != 0 || validee_) std::abort();
}

}  // namespace trelvix::fuzz
