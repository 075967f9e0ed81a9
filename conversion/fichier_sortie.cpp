/*
 * Gathers small writes in one buffer and hands them to the file operations when the next does not
 * fit. valider() empties the buffer first; fermer() and the destructor drop what it still holds.
 */
#include "fichier_sortie.h"

#include <cstring>

namespace trelvix {

fichier_sortie::fichier_sortie(operations_fichiers& operations, const std::string& chemin,
                               operations_fichiers::poignee entree)
    : operations_(operations),
      tampon_(std::make_unique_for_overwrite<char[]>(taille_tampon)),
      poignee_(operations.creer_ecriture(chemin, entree)) {}

fichier_sortie::~fichier_sortie() {
    if (!ouvert_) return;
    try {
        operations_.fermer(poignee_);
    } catch (...) {
        // Already leaving on an earlier failure: that one is reported.
    }
}

void fichier_sortie::ecrire_directement(const char* donnees, std::size_t taille) {
    operations_.ecrire(poignee_, donnees, taille);
}

void fichier_sortie::vider() {
    if (rempli_ == 0) return;
    ecrire_directement(tampon_.get(), rempli_);
    rempli_ = 0;
}

void fichier_sortie::ecrire(std::string_view donnees) {
    // With 200000 bytes held, 62144 are free: a text of 100000 empties the buffer, then is copied
    // in. One of 262144 or more is written directly, after the held bytes, to keep the order.
    if (donnees.size() > taille_tampon - rempli_) {
        vider();
        if (donnees.size() >= taille_tampon) {
            ecrire_directement(donnees.data(), donnees.size());
            return;
        }
    }
    std::memcpy(tampon_.get() + rempli_, donnees.data(), donnees.size());
    rempli_ += donnees.size();
}

void fichier_sortie::valider() {
    vider();
    operations_.valider(poignee_);
}

void fichier_sortie::fermer() {
    // Cleared first, so the destructor does not close again if this close throws.
    ouvert_ = false;
    operations_.fermer(poignee_);
}

}  // namespace trelvix
