#include "conversion/fichiers/fichier_sortie.h"

#include <algorithm>
#include <cstring>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"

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
    envoyes_ += taille;
}

void fichier_sortie::lire_exactement(char* tampon, std::size_t taille, std::uint64_t position) {
    while (taille > 0) {
        // One call may return less than asked, so the loop goes on until `taille` bytes are in.
        std::size_t lu = operations_.lire_a(poignee_, tampon, taille, position);
        // The file holds what was written to it: a short one was changed by someone else.
        if (lu == 0) throw erreur_es(erreur_fichier_partage);
        tampon += lu;
        taille -= lu;
        position += lu;
    }
}

// Through the buffer, empty by then: from the end backwards when the bytes move towards the
// end, from the start otherwise, so no byte is written over before it is read.
void fichier_sortie::deplacer_fin(std::uint64_t debut, std::int64_t ecart) {
    vider();
    const std::uint64_t fin = envoyes_;
    auto ailleurs = [ecart](std::uint64_t position) {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(position) + ecart);
    };
    if (ecart > 0) {
        // With debut 100, fin 300100 and ecart 2, 262144 bytes go from 37956 to 37958, then 37856
        // from 100 to 102.
        for (std::uint64_t reste = fin; reste > debut;) {
            std::size_t n =
                static_cast<std::size_t>(std::min<std::uint64_t>(taille_tampon, reste - debut));
            reste -= n;
            lire_exactement(tampon_.get(), n, reste);
            operations_.ecrire_a(poignee_, tampon_.get(), n, ailleurs(reste));
        }
    } else if (ecart < 0) {
        for (std::uint64_t lu = debut; lu < fin;) {
            std::size_t n =
                static_cast<std::size_t>(std::min<std::uint64_t>(taille_tampon, fin - lu));
            lire_exactement(tampon_.get(), n, lu);
            operations_.ecrire_a(poignee_, tampon_.get(), n, ailleurs(lu));
            lu += n;
        }
        // The old tail still stands after the moved bytes and has to be cut off.
        operations_.tronquer(poignee_, ailleurs(fin));
    }
    envoyes_ = ailleurs(fin);
}

void fichier_sortie::remplacer(std::uint64_t position, std::size_t taille, std::string_view texte) {
    // With envoyes_ 1000, rempli_ 50, position 1010 and taille 4, a text of 6 bytes shifts the
    // last 36 bytes by two and rempli_ becomes 52.
    if (position >= envoyes_ && position - envoyes_ + taille <= rempli_ &&
        rempli_ - taille + texte.size() <= taille_tampon) {
        char* debut = tampon_.get() + (position - envoyes_);
        std::size_t apres = rempli_ - static_cast<std::size_t>(position - envoyes_) - taille;
        // The tail moves before the text is copied, or a longer text would overwrite its start.
        std::memmove(debut + texte.size(), debut + taille, apres);
        std::memcpy(debut, texte.data(), texte.size());
        rempli_ = rempli_ - taille + texte.size();
        return;
    }
    vider();
    // The bytes that follow must be out of the way before the text is written.
    if (texte.size() != taille)
        deplacer_fin(position + taille,
                     static_cast<std::int64_t>(texte.size()) - static_cast<std::int64_t>(taille));
    operations_.ecrire_a(poignee_, texte.data(), texte.size(), position);
}

void fichier_sortie::vider() {
    if (rempli_ == 0) return;
    ecrire_directement(tampon_.get(), rempli_);
    rempli_ = 0;
}

void fichier_sortie::ecrire(std::string_view donnees) {
    if (donnees.size() > taille_tampon - rempli_) {
        vider();
        // The buffer is already empty here, so writing past it keeps the bytes in order.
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
    // Cleared first: if closing throws, the destructor does not close the handle again.
    ouvert_ = false;
    operations_.fermer(poignee_);
}

}  // namespace trelvix
