#include "conversion/lecture/routes_en_attente.h"

#include <limits>
#include <span>
#include <type_traits>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"

namespace trelvix {

static_assert(std::is_trivially_copyable_v<Etape>, "steps go to the file as they are in memory");

void routes_en_attente::ajouter(const Etape& etape) {
    if (nb_etapes_ == std::numeric_limits<std::int32_t>::max()) throw erreur_es(erreur_memoire);
    if (recentes_.capacity() < gardees_en_memoire) recentes_.reserve(gardees_en_memoire);
    if (recentes_.size() == gardees_en_memoire) {
        if (!anciennes_) anciennes_ = std::make_unique<fichier_temporaire>();
        anciennes_->ecrire(recentes_.data(), recentes_.size() * sizeof(Etape));
        recentes_.clear();
    }
    recentes_.push_back(etape);
    ++nb_etapes_;
}

void routes_en_attente::oublier() {
    recentes_ = std::vector<Etape>();
    anciennes_.reset();
    nb_etapes_ = 0;
}

namespace {

void donner(std::span<const Etape> etapes, destination_etapes& destination,
            std::uint64_t octets_lus) {
    for (const Etape& etape : etapes) {
        Etape& cellule = destination.preparer();
        cellule = etape;
        destination.garder(cellule, octets_lus);
    }
}

}  // namespace

void routes_en_attente::rejouer(destination_etapes& destination, std::uint64_t octets_lus) {
    destination.annoncer(nb_etapes_);
    if (anciennes_) {
        anciennes_->revenir_au_debut();
        std::vector<Etape> lues(gardees_en_memoire);
        for (;;) {
            std::size_t octets = 0;
            const std::size_t voulus = lues.size() * sizeof(Etape);
            char* debut = reinterpret_cast<char*>(lues.data());
            while (octets < voulus) {
                const std::size_t lu = anciennes_->lire(debut + octets, voulus - octets);
                if (lu == 0) break;
                octets += lu;
            }
            donner(std::span(lues.data(), octets / sizeof(Etape)), destination, octets_lus);
            if (octets < voulus) break;
        }
    }
    donner(recentes_, destination, octets_lus);
}

}  // namespace trelvix
