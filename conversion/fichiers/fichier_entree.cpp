#include "conversion/fichiers/fichier_entree.h"

#include <algorithm>
#include <cstring>

namespace trelvix {

namespace {
constexpr char fin_de_fichier = 0x1A;
}  // namespace

fichier_entree::fichier_entree(operations_fichiers& operations, const std::string& chemin)
    : operations_(operations),
      bloc_(std::make_unique_for_overwrite<char[]>(taille_bloc)),
      poignee_(operations.ouvrir_lecture(chemin)) {}

fichier_entree::~fichier_entree() {
    if (!ouvert_) return;
    try {
        operations_.fermer(poignee_);
    } catch (...) {
        // Already leaving on an earlier failure: that one is reported.
    }
}

void fichier_entree::fermer() {
    ouvert_ = false;
    operations_.fermer(poignee_);
}

void fichier_entree::garder(const char* octets, std::size_t taille, std::size_t& longueur) {
    std::size_t lu = 0;
    while (longueur < longueur_gardee && lu < taille) {
        std::size_t n = std::min(longueur_gardee - longueur, taille - lu);
        char* copie = ligne_ + longueur;
        std::memcpy(copie, octets + lu, n);
        lu += n;
        // Drop the carriage returns of what was just copied.
        char* cr = static_cast<char*>(std::memchr(copie, '\r', n));
        if (!cr) {
            longueur += n;
            continue;
        }
        char* ecrit = cr;
        for (const char* c = cr; c < copie + n; ++c)
            if (*c != '\r') *ecrit++ = *c;
        longueur = static_cast<std::size_t>(ecrit - ligne_);
    }
}

bool fichier_entree::remplir() {
    if (debut_ < fin_bloc_) return true;
    if (fin_) return false;
    avant_bloc_ += fin_bloc_;
    debut_ = 0;
    fin_bloc_ = octets_bloc_ = operations_.lire(poignee_, bloc_.get(), taille_bloc);
    if (fin_bloc_ == 0) fin_ = fin_lue_ = true;
    // A Ctrl-Z ends the file: nothing from it on is ever looked at, nothing more is read.
    if (!ctrl_z_finit_) return fin_bloc_ > 0;
    if (auto* ctrl_z =
            static_cast<const char*>(std::memchr(bloc_.get(), fin_de_fichier, fin_bloc_))) {
        fin_bloc_ = static_cast<std::size_t>(ctrl_z - bloc_.get());
        fin_ = true;
    }
    return fin_bloc_ > 0;
}

std::string_view fichier_entree::premiers_octets(std::size_t voulus) {
    remplir();
    voulus = std::min(voulus, taille_bloc);
    while (!fin_ && avant_bloc_ == 0 && debut_ == 0 && fin_bloc_ < voulus) {
        char* suite = bloc_.get() + fin_bloc_;
        const std::size_t lus = operations_.lire(poignee_, suite, taille_bloc - fin_bloc_);
        if (lus == 0) {
            fin_ = fin_lue_ = true;
            break;
        }
        octets_bloc_ = fin_bloc_ + lus;
        if (auto* ctrl_z = static_cast<const char*>(std::memchr(suite, fin_de_fichier, lus));
            ctrl_z && ctrl_z_finit_) {
            fin_bloc_ += static_cast<std::size_t>(ctrl_z - suite);
            fin_ = true;
            break;
        }
        fin_bloc_ += lus;
    }
    return {bloc_.get() + debut_, fin_bloc_ - debut_};
}

void fichier_entree::garder_les_ctrl_z() {
    ctrl_z_finit_ = false;
    fin_bloc_ = octets_bloc_;
    fin_ = fin_lue_;
}

bool fichier_entree::a_la_fin() {
    return !remplir();
}

std::string_view fichier_entree::lire_ligne() {
    if (remplir()) {
        // Most lines lie whole in the block, ended by LF or CR LF with no other CR.
        const char* debut = bloc_.get() + debut_;
        const char* fin = bloc_.get() + fin_bloc_;
        ligne_simple ligne;
        if (ligne_simple_en(debut, fin, 0, ligne)) {
            debut_ += ligne.suivante;
            return ligne.texte;
        }
    }
    std::size_t longueur = 0;
    while (remplir()) {
        const char* debut = bloc_.get() + debut_;
        std::size_t reste = fin_bloc_ - debut_;
        const char* lf = static_cast<const char*>(std::memchr(debut, '\n', reste));
        std::size_t partie = lf ? static_cast<std::size_t>(lf - debut) : reste;
        debut_ += lf ? partie + 1 : partie;
        if (lf && longueur == 0) {
            // The whole line is in the block: most often its start can be used in place.
            std::string_view sur_place = en_place(debut, partie);
            if (sur_place.data()) return sur_place;
        }
        garder(debut, partie, longueur);
        if (lf) break;
    }
    return {ligne_, longueur};
}

std::string_view fichier_entree::en_place(const char* debut, std::size_t taille) {
    std::size_t n = std::min(taille, longueur_gardee);
    const char* cr = static_cast<const char*>(std::memchr(debut, '\r', n));
    if (!cr) return {debut, n};
    if (cr == debut + taille - 1) return {debut, taille - 1};  // a line ended by CR LF
    return {};
}

}  // namespace trelvix
