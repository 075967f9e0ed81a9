#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "conversion/fichiers/operations_fichiers.h"

namespace trelvix {

// An itinéraire file created for writing, written through a buffer. valider() writes out the
// rest and puts the itinéraire in place at its path, on the device; fermer() closes. Closed or
// destroyed before valider() (a run stopping on a failure), it is given up: the file at the
// path stays as it was.
class fichier_sortie {
  public:
    static constexpr std::size_t taille_tampon = 256 * 1024;

    // Creates `chemin`; `entree` is the open input, which it must not be.
    fichier_sortie(operations_fichiers& operations, const std::string& chemin,
                   operations_fichiers::poignee entree);
    ~fichier_sortie();
    fichier_sortie(const fichier_sortie&) = delete;
    fichier_sortie& operator=(const fichier_sortie&) = delete;

    void ecrire(std::string_view donnees);
    // Room for `taille` bytes (at most taille_tampon) at the end of the buffer, to be written
    // there directly; avancer() then adds the `ecrits` bytes written.
    char* reserver(std::size_t taille) {
        if (taille > taille_tampon - rempli_) vider();
        return tampon_.get() + rempli_;
    }
    void avancer(std::size_t ecrits) { rempli_ += ecrits; }
    std::size_t place() const { return taille_tampon - rempli_; }
    // How many bytes have been written so far, buffer included: where the next one goes.
    std::uint64_t ecrits() const { return envoyes_ + rempli_; }

    // Writes `texte` in place of the `taille` bytes at `position`: in the buffer while they are
    // all still there, else in the file, which must then be repositionable
    // (operations_fichiers::repositionnable). When the two widths differ, every byte after them
    // moves and the end with them: the file grows or shrinks.
    void remplacer(std::uint64_t position, std::size_t taille, std::string_view texte);

    // Writes out what waits in the buffer.
    void vider();
    void valider();
    void fermer();

    operations_fichiers::poignee poignee() const { return poignee_; }

  private:
    void ecrire_directement(const char* donnees, std::size_t taille);
    void lire_exactement(char* tampon, std::size_t taille, std::uint64_t position);
    // Once all is written out: moves the bytes from `debut` to the end by `ecart`.
    void deplacer_fin(std::uint64_t debut, std::int64_t ecart);

    operations_fichiers& operations_;
    std::unique_ptr<char[]> tampon_;  // before poignee_: allocated before the file is created
    operations_fichiers::poignee poignee_;
    std::size_t rempli_ = 0;
    std::uint64_t envoyes_ = 0;  // bytes handed to the file
    bool ouvert_ = true;
};

}  // namespace trelvix
