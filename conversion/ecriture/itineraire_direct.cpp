#include "conversion/ecriture/itineraire_direct.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "conversion/ecriture/ecrire_ign.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/etapes/table_etapes.h"

namespace trelvix {

namespace {

// Room for any count, while its width is not decided.
constexpr std::string_view compte_provisoire = "0000000000";

std::size_t largeur_de(std::int64_t nombre) {
    std::size_t largeur = 1;
    for (; nombre >= 10; nombre /= 10) ++largeur;
    return largeur;
}

}  // namespace

itineraire_direct::itineraire_direct(fichier_sortie& sortie,
                                     std::optional<std::uint64_t> taille_trace, bool altitudes)
    : sortie_(sortie),
      taille_trace_(taille_trace),
      altitudes_(altitudes),
      taille_etape_(altitudes ? taille_etape_altitude_max : taille_etape_max) {
    ecrire_debut_IGN(sortie_, compte_provisoire);
}

void itineraire_direct::garder(const Etape& cellule, std::uint64_t octets_lus) {
    if (nb_etapes_ == table_etapes::nb_etapes_max) throw erreur_es(erreur_memoire);
    if (nb_etapes_ == 0) lu_au_premier_ = octets_lus;
    if (largeur_ == 0 && sortie_.place() < taille_etape_) fixer_largeur(octets_lus);
    ecrire_etape_IGN(sortie_, cellule, altitudes_);
    ++nb_etapes_;
}

// The steps go to the writer all together once none of them can be the one that decides the
// count's width (it is decided, or the buffer has room for all of them), the first step
// having been taken; otherwise, and near the count's limit, one by one.
void itineraire_direct::garder_lot(const lot_etapes& lot) {
    std::size_t k = 0;
    for (; k < lot.nombre; ++k) {
        const std::size_t reste = lot.nombre - k;
        bool largeur_tranchee = largeur_ != 0 || sortie_.place() >= reste * taille_etape_;
        bool sous_la_limite = std::int64_t{nb_etapes_} + static_cast<std::int64_t>(reste) <=
                              table_etapes::nb_etapes_max;
        if (nb_etapes_ > 0 && largeur_tranchee && sous_la_limite) break;
        garder(lot.cellules[k], lot.octets_lus[k]);
    }
    if (k == lot.nombre) return;
    ecrire_etapes_en_cadre_IGN(sortie_, {lot.cellules.data() + k, lot.nombre - k}, altitudes_);
    nb_etapes_ += static_cast<std::int32_t>(lot.nombre - k);
}

// Before the buffer is first written out: the count is the one announced, or else the steps
// still to come are guessed as the rest of the track read at the pace of the steps so far.
void itineraire_direct::fixer_largeur(std::uint64_t lu) {
    // The step being handed over is read already, and counts.
    const std::int64_t recues = std::int64_t{nb_etapes_} + 1;
    std::int64_t estimation = recues;
    if (total_annonce_)
        estimation = *total_annonce_;
    else if (taille_trace_ && *taille_trace_ > lu && recues > 1 && lu > lu_au_premier_) {
        long double restant = static_cast<long double>(*taille_trace_ - lu);
        long double par_etape =
            static_cast<long double>(lu - lu_au_premier_) / static_cast<long double>(recues - 1);
        long double total = static_cast<long double>(recues) + restant / par_etape;
        estimation =
            total < table_etapes::nb_etapes_max ? std::llround(total) : table_etapes::nb_etapes_max;
    }
    largeur_ = largeur_de(estimation);
    sortie_.remplacer(position_nb_etapes, compte_provisoire.size(),
                      compte_provisoire.substr(0, largeur_));
}

void itineraire_direct::terminer() {
    char chiffres[16];
    auto [fin, erreur] = std::to_chars(chiffres, chiffres + sizeof chiffres, nb_etapes_);
    std::string_view compte(chiffres, static_cast<std::size_t>(fin - chiffres));
    if (largeur_ == 0) {
        // All still in the buffer: the count takes its place there, before what follows the
        // steps may fill the buffer and send it.
        sortie_.remplacer(position_nb_etapes, compte_provisoire.size(), compte);
        ecrire_fin_IGN(sortie_);
        return;
    }
    ecrire_fin_IGN(sortie_);
    sortie_.remplacer(position_nb_etapes, largeur_, compte);
}

}  // namespace trelvix
