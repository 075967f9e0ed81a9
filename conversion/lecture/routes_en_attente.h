#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "conversion/etapes/destination_etapes.h"
#include "conversion/etapes/etape.h"
#include "conversion/fichiers/fichier_temporaire.h"

namespace trelvix {

// The steps of a file's routes, kept until the end of the track tells whether they are its
// itinéraire (a file without any track point). The last ones read are held in memory, the
// earlier ones in a temporary file: a route of any length takes the same memory, whatever
// the input (standard input and pipes too).
class routes_en_attente {
  public:
    static constexpr std::size_t gardees_en_memoire = 16384;  // 400 kB of steps

    // Adds a step; erreur_es(8) past the count an itinéraire can hold.
    void ajouter(const Etape& etape);
    std::int32_t nb_etapes() const { return nb_etapes_; }
    // The routes are of no use (a track point came): forgotten, their file gone.
    void oublier();
    // Hands every step over, in order, after announcing their number.
    void rejouer(destination_etapes& destination, std::uint64_t octets_lus);

  private:
    std::vector<Etape> recentes_;
    std::unique_ptr<fichier_temporaire> anciennes_;
    std::int32_t nb_etapes_ = 0;
};

}  // namespace trelvix
