#include "window/commun/destination_parallele.h"

#include <algorithm>
#include <cmath>

#include "conversion/destination_bilan.h"

namespace trelvix {

namespace {

// Small enough for the lots in flight to stay in the processors' caches.
constexpr std::size_t etapes_par_lot = 4096;

bool a_position(const point_bilan& point) {
    return std::isfinite(point.latitude) && std::isfinite(point.longitude);
}

// The threads that measure: the processors but the reader's and the follower's, within reason.
std::size_t nombre_mesureurs() {
    const unsigned processeurs = std::thread::hardware_concurrency();
    return std::clamp<std::size_t>(processeurs > 2 ? processeurs - 2 : 1, 1, 8);
}

}  // namespace

destination_parallele::destination_parallele(const bilan_trace& mesure, suivi suivre)
    : mesure_(mesure), suivre_(std::move(suivre)) {
    const std::size_t mesureurs = nombre_mesureurs();
    cellules_.resize(etapes_par_lot);
    lots_.resize(mesureurs + 3);
    for (lot& l : lots_) {
        l.cellules.resize(etapes_par_lot);
        l.points.resize(etapes_par_lot);
        l.longueurs.resize(etapes_par_lot);
        l.mesures.resize(etapes_par_lot);
    }
    try {
        for (std::size_t k = 0; k < mesureurs; ++k) fils_.emplace_back([this] { travailler(); });
        fils_.emplace_back([this] { suivre_les_lots(); });
    } catch (...) {
        arreter();
        throw;
    }
}

destination_parallele::~destination_parallele() {
    arreter();
}

void destination_parallele::arreter() {
    {
        std::lock_guard<std::mutex> verrou(garde_);
        arret_ = true;
    }
    lot_libre_.notify_all();
    lot_rempli_.notify_all();
    lot_mesure_.notify_all();
    for (std::thread& fil : fils_)
        if (fil.joinable()) fil.join();
}

Etape& destination_parallele::preparer() {
    Etape& cellule = cellules_[nombre_];
    cellule = Etape{};
    return cellule;
}

void destination_parallele::garder(const Etape& cellule, std::uint64_t) {
    if (&cellule != &cellules_[nombre_]) cellules_[nombre_] = cellule;
    ++nb_etapes_;
    if (++nombre_ == etapes_par_lot) soumettre();
}

// The reader's cells into the next lot once it is free, handed to the measurers.
void destination_parallele::soumettre() {
    lot& suivant = lots_[rempli_ % lots_.size()];
    {
        std::unique_lock<std::mutex> verrou(garde_);
        lot_libre_.wait(verrou, [&] { return suivant.etat == etat_lot::libre || echec_; });
        if (echec_) std::rethrow_exception(echec_);
    }
    std::copy_n(cellules_.begin(), nombre_, suivant.cellules.begin());
    suivant.nombre = nombre_;
    nombre_ = 0;
    {
        std::lock_guard<std::mutex> verrou(garde_);
        suivant.etat = etat_lot::rempli;
        ++rempli_;
    }
    lot_rempli_.notify_one();
}

void destination_parallele::finir() {
    if (nombre_ > 0) soumettre();
    {
        std::unique_lock<std::mutex> verrou(garde_);
        lot_libre_.wait(verrou, [&] { return suivi_ == rempli_ || echec_ != nullptr; });
    }
    arreter();
    if (echec_) std::rethrow_exception(echec_);
}

// A lot's positions, and the leg of each step whose segment's last position is in the lot too;
// the others are measured by the summary itself as it follows them.
void destination_parallele::mesurer(lot& pris) const {
    const point_bilan* origine = nullptr;
    for (std::size_t k = 0; k < pris.nombre; ++k) {
        pris.points[k] = point_de_l_etape(pris.cellules[k]);
        const point_bilan& point = pris.points[k];
        pris.mesures[k] = 0;
        if (k > 0 && (point.trace != pris.points[k - 1].trace ||
                      point.segment != pris.points[k - 1].segment))
            origine = nullptr;
        if (!a_position(point)) continue;
        if (origine && mesure_.mesure_les_distances()) {
            pris.longueurs[k] = mesure_.geodesique(origine->latitude, origine->longitude,
                                                   point.latitude, point.longitude);
            pris.mesures[k] = 1;
        }
        origine = &point;
    }
}

void destination_parallele::travailler() {
    std::unique_lock<std::mutex> verrou(garde_);
    while (true) {
        lot* pris = nullptr;
        lot_rempli_.wait(verrou, [&] {
            if (arret_) return true;
            for (lot& l : lots_)
                if (l.etat == etat_lot::rempli) {
                    pris = &l;
                    return true;
                }
            return false;
        });
        if (arret_) return;
        pris->etat = etat_lot::en_mesure;
        verrou.unlock();
        mesurer(*pris);
        verrou.lock();
        pris->etat = etat_lot::mesure;
        lot_mesure_.notify_one();  // only the follower waits on it
    }
}

void destination_parallele::suivre_les_lots() {
    std::unique_lock<std::mutex> verrou(garde_);
    while (true) {
        lot& suivant = lots_[suivi_ % lots_.size()];
        lot_mesure_.wait(verrou, [&] {
            return arret_ || (suivi_ < rempli_ && suivant.etat == etat_lot::mesure);
        });
        if (arret_) return;
        verrou.unlock();
        try {
            for (std::size_t k = 0; k < suivant.nombre; ++k)
                suivre_(suivant.points[k], suivant.mesures[k] ? &suivant.longueurs[k] : nullptr);
        } catch (...) {
            verrou.lock();
            echec_ = std::current_exception();
            lot_libre_.notify_all();
            return;
        }
        verrou.lock();
        suivant.etat = etat_lot::libre;
        ++suivi_;
        lot_libre_.notify_one();  // only the reader waits on it
    }
}

}  // namespace trelvix
