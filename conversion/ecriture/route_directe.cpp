#include "ecriture/route_directe.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "ecriture/ecrire_ign.h"
#include "ecriture/table_etapes.h"
#include "fichiers/erreur_es.h"
#include "fichiers/numeros_erreur.h"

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

route_directe::route_directe(fichier_sortie& sortie, const fichier_entree& entree,
                             std::optional<std::uint64_t> taille_entree)
    : sortie_(sortie), entree_(entree), taille_entree_(taille_entree) {
    ecrire_debut_IGN(sortie_, compte_provisoire);
}

void route_directe::garder(const Etape& cellule) {
    if (nb_etapes_ == table_etapes::nb_etapes_max) throw erreur_es(erreur_memoire);
    if (nb_etapes_ == 0) lu_au_premier_ = entree_.octets_lus();
    if (largeur_ == 0 && sortie_.place() < taille_etape_max) fixer_largeur();
    ecrire_etape_IGN(sortie_, cellule);
    ++nb_etapes_;
}

// Before the buffer is first written out: the count is the one announced, or else the steps
// still to come are guessed as the rest of the input read at the pace of the steps so far.
void route_directe::fixer_largeur() {
    // The step being handed over is read already, and counts.
    const std::int64_t recues = std::int64_t{nb_etapes_} + 1;
    std::int64_t estimation = recues;
    std::uint64_t lu = entree_.octets_lus();
    if (total_annonce_)
        estimation = *total_annonce_;
    else if (taille_entree_ && *taille_entree_ > lu && recues > 1 && lu > lu_au_premier_) {
        long double restant = static_cast<long double>(*taille_entree_ - lu);
        long double par_etape =
            static_cast<long double>(lu - lu_au_premier_) / static_cast<long double>(recues - 1);
        long double total = static_cast<long double>(recues) + restant / par_etape;
        estimation =
            total < table_etapes::nb_etapes_max ? std::llround(total) : table_etapes::nb_etapes_max;
    }
    largeur_ = largeur_de(estimation);
    sortie_.retirer_en_attente(position_nb_etapes, compte_provisoire.size() - largeur_);
}

void route_directe::terminer() {
    char chiffres[16];
    auto [fin, erreur] = std::to_chars(chiffres, chiffres + sizeof chiffres, nb_etapes_);
    std::string_view compte(chiffres, static_cast<std::size_t>(fin - chiffres));
    if (largeur_ == 0) {
        // All still in the buffer: the count takes its place there, before what follows the
        // steps may fill the buffer and send it.
        sortie_.retirer_en_attente(position_nb_etapes, compte_provisoire.size() - compte.size());
        std::copy(compte.begin(), compte.end(), sortie_.en_attente().data() + position_nb_etapes);
        ecrire_fin_IGN(sortie_);
        return;
    }
    ecrire_fin_IGN(sortie_);
    if (compte.size() != largeur_)
        sortie_.deplacer_fin(
            position_nb_etapes + largeur_,
            static_cast<std::int64_t>(compte.size()) - static_cast<std::int64_t>(largeur_));
    sortie_.remplacer(position_nb_etapes, compte);
}

}  // namespace trelvix
