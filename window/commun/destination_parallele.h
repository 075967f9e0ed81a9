#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "conversion/bilan/bilan_trace.h"
#include "conversion/bilan/point_bilan.h"
#include "conversion/etapes/destination_etapes.h"

namespace trelvix {

// The steps as the reader hands them over, followed in their order by `suivre` (the summary
// and the sample), the geodesics between them measured side by side meanwhile: the reading
// goes on while other threads turn lots of steps into positions and measure their legs, and
// one more follows them lot after lot. Memory is bounded: a few lots per thread. The summary's
// figures are those of a plain run, to the bit: the same geodesics added in the same order.
class destination_parallele final : public destination_etapes {
  public:
    // Each step, its leg (the geodesic from the last position of its segment) when measured.
    using suivi = std::function<void(const point_bilan& point, const double* longueur)>;

    destination_parallele(const bilan_trace& mesure, suivi suivre);
    // Stops the threads, whatever remains to be followed.
    ~destination_parallele();
    destination_parallele(const destination_parallele&) = delete;
    destination_parallele& operator=(const destination_parallele&) = delete;

    Etape& preparer() override;
    void garder(const Etape& cellule, std::uint64_t octets_lus) override;
    void annoncer(std::int32_t) override {}
    std::int32_t nb_etapes() const override { return nb_etapes_; }

    // The reading has ended: returns once every step has been followed; a failure of the
    // threads goes on from here.
    void finir();

  private:
    enum class etat_lot { libre, rempli, en_mesure, mesure };
    struct lot {
        std::vector<Etape> cellules;
        std::size_t nombre = 0;
        std::vector<point_bilan> points;
        std::vector<double> longueurs;
        std::vector<std::uint8_t> mesures;  // 1: its leg is in longueurs
        etat_lot etat = etat_lot::libre;
    };

    void soumettre();
    void mesurer(lot& pris) const;
    void travailler();
    void suivre_les_lots();
    void arreter();

    const bilan_trace& mesure_;
    suivi suivre_;
    std::vector<lot> lots_;
    std::size_t rempli_ = 0;  // the lot being filled, as a count of lots handed over
    std::size_t suivi_ = 0;   // the next lot to follow, likewise
    // The reader's own cells, in its processor's cache, copied whole into a free lot when full:
    // written step by step into a lot that another processor has just read, they would cost a
    // transfer of its cache lines at every step.
    std::vector<Etape> cellules_;
    std::size_t nombre_ = 0;
    bool arret_ = false;
    std::exception_ptr echec_;
    std::int32_t nb_etapes_ = 0;
    std::mutex garde_;
    // Each waits on its own: the reader for a free lot, the measurers for a filled one, the
    // follower for its next one measured.
    std::condition_variable lot_libre_, lot_rempli_, lot_mesure_;
    std::vector<std::thread> fils_;
};

}  // namespace trelvix
