#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "conversion/etapes/point_de_passage.h"
#include "conversion/fichiers/fichier_temporaire.h"

namespace trelvix {

// The waypoints a GPX document must hold before its routes and tracks, kept aside until they
// can be written: the last ones in memory, the earlier ones in a temporary file, so that any
// number of them takes the same memory.
class points_de_passage {
  public:
    static constexpr std::size_t gardes_en_memoire = 1024;

    void ajouter(const point_de_passage& point);
    std::size_t nombre() const { return nombre_; }
    // Hands each one over, in the order they came.
    void parcourir(const std::function<void(const point_de_passage&)>& chacun);

  private:
    void mettre_de_cote();

    std::vector<point_de_passage> recents_;
    std::unique_ptr<fichier_temporaire> anciens_;
    std::size_t nombre_ = 0;
};

}  // namespace trelvix
