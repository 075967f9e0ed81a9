#pragma once

#include <cstdint>
#include <optional>

#include "conversion/etapes/destination_etapes.h"
#include "conversion/etapes/etape.h"
#include "conversion/fichiers/fichier_sortie.h"

namespace trelvix {

// An itinéraire written as its steps are read, into an output that can be written at any
// place (operations_fichiers::repositionnable): memory stays the same whatever the track's
// size.
//
// The step count comes before the steps. As long as the itinéraire fits in the output's
// buffer, it is written there once known. When the buffer first fills, the count's width is
// guessed from how far the track has been read (its size, when known, and the bytes per step
// so far); the count is written over at the end, and when its width was guessed wrong, the
// steps are first moved to make it exactly right.
class itineraire_direct final : public destination_etapes {
  public:
    // `taille_trace`: the track's size in bytes, when it is a regular file.
    // `altitudes`: each step with an altitude gets it (ecrire_IGN()).
    itineraire_direct(fichier_sortie& sortie, std::optional<std::uint64_t> taille_trace,
                      bool altitudes = false);

    Etape& preparer() override {
        cellule_ = Etape{};
        return cellule_;
    }
    void garder(const Etape& cellule, std::uint64_t octets_lus) override;
    void garder_lot(const lot_etapes& lot) override;
    void annoncer(std::int32_t total) override { total_annonce_ = total; }
    // Writes what follows the steps and the count.
    void terminer();

    std::int32_t nb_etapes() const override { return nb_etapes_; }

  private:
    void fixer_largeur(std::uint64_t octets_lus);

    fichier_sortie& sortie_;
    std::optional<std::uint64_t> taille_trace_;
    bool altitudes_;
    std::size_t taille_etape_;  // the most one step may take
    Etape cellule_;
    std::int32_t nb_etapes_ = 0;
    std::uint64_t lu_au_premier_ = 0;            // track bytes read when the first step was
    std::size_t largeur_ = 0;                    // the count's width in the file; 0 while undecided
    std::optional<std::int32_t> total_annonce_;  // the count, when known beforehand
};

}  // namespace trelvix
