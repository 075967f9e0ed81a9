#include "conversion/lecture/lire_randonnee.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "conversion/lecture/details_etape.h"
#include "conversion/lecture/position_randonnee.h"

namespace trelvix {

namespace {

// The text of an element the reader keeps, in fixed space: blanks before it left out, blanks
// past the room dropped, anything else past it making the text too long to be read.
class texte_garde {
  public:
    void vider() {
        longueur_ = 0;
        trop_long_ = false;
    }
    void ajouter(std::string_view morceau) {
        for (char c : morceau) {
            const bool blanc = c == ' ' || c == '\t' || c == '\r' || c == '\n';
            if (blanc && (longueur_ == 0 || longueur_ == octets_.size())) continue;
            if (longueur_ == octets_.size()) {
                trop_long_ = true;
                continue;
            }
            octets_[longueur_++] = c;
        }
    }
    // Nothing when it was too long.
    std::string_view vue() const {
        return trop_long_ ? std::string_view{} : std::string_view{octets_.data(), longueur_};
    }

  private:
    std::array<char, 64> octets_;
    std::size_t longueur_ = 0;
    bool trop_long_ = false;
};

// The step's child whose text is kept.
enum class enfant : std::uint8_t { aucun, position, altitude };

class lecteur_itineraire final : public lecteur_xml {
  public:
    explicit lecteur_itineraire(const contexte_lecture& contexte) : contexte_(contexte) {}

    bool lit_le_texte() const override { return true; }
    void ouvrir(const element_xml& element) override;
    void texte(std::string_view morceau) override;
    void fermer() override;
    void finir() override;

  private:
    void ouvrir_enfant(std::string_view nom);
    void fermer_enfant();
    void fermer_etape();

    contexte_lecture contexte_;
    std::size_t profondeur_ = 0;        // the elements open, the root included
    std::size_t profondeur_etape_ = 0;  // 0: no step open
    std::int64_t ligne_etape_ = 0;
    enfant enfant_ = enfant::aucun;  // the step's child open, whose text is kept
    bool position_vue_ = false;      // the step's first "POSITION" has closed
    bool position_lue_ = false;      // and could be read into point_
    Etape point_;
    texte_garde texte_;
};

void lecteur_itineraire::ouvrir(const element_xml& element) {
    ++profondeur_;
    if (profondeur_etape_ == 0) {
        if (element.nom_complet != "ETAPE") return;
        profondeur_etape_ = profondeur_;
        ligne_etape_ = element.ligne();
        position_vue_ = position_lue_ = false;
        point_ = Etape{};
    } else if (profondeur_ == profondeur_etape_ + 1) {
        ouvrir_enfant(element.nom_complet);
    }
}

void lecteur_itineraire::ouvrir_enfant(std::string_view nom) {
    enfant_ = enfant::aucun;
    if (nom == "POSITION" && !position_vue_)
        enfant_ = enfant::position;
    else if (nom == "ALTITUDE" && contexte_.options.details)
        enfant_ = enfant::altitude;
    texte_.vider();
}

void lecteur_itineraire::texte(std::string_view morceau) {
    if (enfant_ != enfant::aucun && profondeur_ == profondeur_etape_ + 1) texte_.ajouter(morceau);
}

void lecteur_itineraire::fermer_enfant() {
    if (enfant_ == enfant::position) {
        position_vue_ = true;
        position_lue_ = lire_position_randonnee(texte_.vue(), point_);
    } else if (enfant_ == enfant::altitude) {
        if (auto altitude = altitude_dm(texte_.vue())) point_.altitude_dm = *altitude;
    }
    enfant_ = enfant::aucun;
}

void lecteur_itineraire::fermer_etape() {
    profondeur_etape_ = 0;
    if (!position_lue_) {
        if (contexte_.bilan) contexte_.bilan->noter_point_ignore(ligne_etape_);
        return;
    }
    Etape& cellule = contexte_.destination.preparer();
    cellule = point_;
    contexte_.destination.garder(cellule, contexte_.entree.octets_lus());
}

void lecteur_itineraire::fermer() {
    if (profondeur_etape_ != 0) {
        if (profondeur_ == profondeur_etape_ + 1) fermer_enfant();
        if (profondeur_ == profondeur_etape_) fermer_etape();
    }
    --profondeur_;
}

void lecteur_itineraire::finir() {
    if (contexte_.bilan) contexte_.bilan->nb_etapes = contexte_.destination.nb_etapes();
}

}  // namespace

bool racine_randonnee(std::string_view nom) {
    return nom == "RANDONNEE";
}

std::unique_ptr<lecteur_xml> lecteur_randonnee(const contexte_lecture& contexte) {
    return std::make_unique<lecteur_itineraire>(contexte);
}

}  // namespace trelvix
