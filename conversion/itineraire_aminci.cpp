#include "conversion/itineraire_aminci.h"

#include <cstdint>
#include <optional>

#include "conversion/bilan/bilan_trace.h"
#include "conversion/destination_bilan.h"
#include "conversion/ecriture/points_de_passage.h"
#include "conversion/ecriture_choisie.h"
#include "conversion/lecture_amincie.h"

namespace trelvix {

namespace {

// The steps kept written as they come, in the format the selection asks, each fed to the
// summary when one is asked for. The document is begun once the track is read whole: a GPX
// then holds its waypoints before its steps.
class ecriture_amincie final : public destination_amincie {
  public:
    ecriture_amincie(fichier_sortie& sortie, const etat_selection& selection,
                     const bilan_lecture* bilan, points_de_passage& passages, bilan_trace* resume)
        : sortie_(sortie),
          selection_(selection),
          bilan_(bilan),
          passages_(passages),
          resume_(resume) {}

    void debut(std::size_t nb_gardees) override {
        ecriture_.emplace(sortie_, selection_, bilan_, &passages_);
        ecriture_->debut(nb_gardees);
    }
    void etape(const Etape& cellule) override {
        ecriture_->etape(cellule);
        if (resume_) resume_->ajouter(point_de_l_etape(cellule));
    }
    void fin() { ecriture_->fin(); }

  private:
    fichier_sortie& sortie_;
    const etat_selection& selection_;
    const bilan_lecture* bilan_;
    points_de_passage& passages_;
    bilan_trace* resume_;
    std::optional<ecriture_choisie> ecriture_;
};

}  // namespace

void convertir_en_amincissant(fichier_entree& entree, fichier_sortie& sortie,
                              operations_fichiers& operations, bilan_lecture* bilan,
                              const etat_selection& selection, bilan_trace* resume,
                              amincissement& aminci) {
    points_de_passage passages;
    ecriture_amincie ecriture(sortie, selection, bilan, passages, resume);
    const bool gpx = selection.format == format_sortie::gpx;
    const std::int32_t lues = lire_en_amincissant(entree, selection.chemin_PCX5, operations, bilan,
                                                  gpx ? &passages : nullptr, aminci, ecriture);
    ecriture.fin();
    if (resume && !aminci.sans_proj) resume->amincie(static_cast<std::uint64_t>(lues));
}

}  // namespace trelvix
