#pragma once

#include <cstdint>
#include <optional>

#include "ecriture/etape.h"
#include "fichiers/fichier_entree.h"
#include "fichiers/fichier_sortie.h"

namespace trelvix {

// A route written as its steps are read, into an output that can be written at any place
// (operations_fichiers::repositionnable): memory stays the same whatever the track's size.
//
// The step count comes before the steps. As long as the route fits in the output's buffer,
// it is written there once known. When the buffer first fills, the count's width is guessed
// from how far the input has been read (its size, when known, and the bytes per step so
// far); the count is written over at the end, and when its width was guessed wrong, the
// steps are first moved to make it exactly right.
class route_directe {
  public:
    // `taille_entree`: the input's size, when it is a regular file.
    route_directe(fichier_sortie& sortie, const fichier_entree& entree,
                  std::optional<std::uint64_t> taille_entree);

    Etape& preparer() {
        cellule_ = Etape{};
        return cellule_;
    }
    void garder(const Etape& cellule);
    // Says how many steps the route will have in all, when it is known (routes kept in a table).
    void annoncer(std::int32_t total) { total_annonce_ = total; }
    // Writes what follows the steps and the count; bilan_lecture tells the count.
    void terminer();

    std::int32_t nb_etapes() const { return nb_etapes_; }

  private:
    void fixer_largeur();

    fichier_sortie& sortie_;
    const fichier_entree& entree_;
    std::optional<std::uint64_t> taille_entree_;
    Etape cellule_;
    std::int32_t nb_etapes_ = 0;
    std::uint64_t lu_au_premier_ = 0;            // input bytes read when the first step was
    std::size_t largeur_ = 0;                    // the count's width in the file; 0 while undecided
    std::optional<std::int32_t> total_annonce_;  // the count, when known beforehand
};

}  // namespace trelvix
