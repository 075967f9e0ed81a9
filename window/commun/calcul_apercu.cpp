#include "window/commun/calcul_apercu.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <vector>

#include "conversion/bilan/texte_bilan.h"
#include "conversion/destination_bilan.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/fichiers/fichier_en_cause.h"
#include "conversion/fichiers/fichier_entree.h"
#include "conversion/lecture/lire_trace.h"
#include "conversion/lecture_amincie.h"
#include "window/commun/dessiner_apercu.h"
#include "window/commun/destination_parallele.h"
#include "window/commun/textes_apercu.h"

namespace trelvix {

namespace {

// Each step to the summary, and to the sample with its distance from the start when the
// sample keeps it.
class suivi_apercu {
  public:
    suivi_apercu(bilan_trace& resume, echantillon_trace& echantillon)
        : resume_(resume), echantillon_(echantillon) {}

    // `longueur`: the step's leg, when it was measured beforehand (destination_parallele.h).
    void suivre(const point_bilan& point, const double* longueur = nullptr) {
        if (longueur)
            resume_.ajouter(point, *longueur);
        else
            resume_.ajouter(point);
        double distance = 0;
        if (echantillon_.voudra(point)) {
            const std::optional<double> parcourue = resume_.resultat().distance;
            distance = parcourue ? *parcourue : std::numeric_limits<double>::quiet_NaN();
        }
        echantillon_.suivre(point, distance);
    }

  private:
    bilan_trace& resume_;
    echantillon_trace& echantillon_;
};

// The steps a thinning keeps, followed as they come.
class suivi_aminci final : public destination_amincie {
  public:
    explicit suivi_aminci(suivi_apercu& suivi) : suivi_(suivi) {}

    void debut(std::size_t) override {}
    void etape(const Etape& cellule) override { suivi_.suivre(point_de_l_etape(cellule)); }

  private:
    suivi_apercu& suivi_;
};

// Nothing of the track is kept but the sample: the steps go by in lots, their legs measured
// side by side (destination_parallele.h).
void lire_en_un_passage(fichier_entree& entree, operations_fichiers& operations,
                        bilan_lecture& lecture, const bilan_trace& resume, suivi_apercu& suivi) {
    destination_parallele destination(resume,
                                      [&suivi](const point_bilan& point, const double* longueur) {
                                          suivi.suivre(point, longueur);
                                      });
    lire_trace(entree, destination, &lecture, {.details = true});
    destination.finir();
    operations.verifier_entree(entree.poignee());
}

// The track thinned as Exporter thins it (lecture_amincie.h): the kept steps follow, in order,
// and the summary is told how many were read. Without PROJ, every step.
void lire_aminci(fichier_entree& entree, const std::string& chemin, operations_fichiers& operations,
                 bilan_lecture& lecture, std::size_t points, bilan_trace& resume,
                 suivi_apercu& suivi) {
    amincissement aminci;
    aminci.points = points;
    suivi_aminci gardees(suivi);
    const std::int32_t lues =
        lire_en_amincissant(entree, chemin, operations, &lecture, nullptr, aminci, gardees);
    if (!aminci.sans_proj) resume.amincie(static_cast<std::uint64_t>(lues));
}

apercu calculer(const std::string& chemin, std::string_view nom, const options_apercu& options,
                operations_fichiers& operations) {
    bilan_lecture lecture;
    bilan_trace resume(options.seuil);
    echantillon_trace echantillon;
    suivi_apercu suivi(resume, echantillon);
    {
        fichier_entree entree(operations, chemin);
        if (options.points > 0)
            lire_aminci(entree, chemin, operations, lecture, options.points, resume, suivi);
        else
            lire_en_un_passage(entree, operations, lecture, resume, suivi);
        entree.fermer();
    }
    echantillon.finir();
    apercu fait;
    const bilan chiffres = resume.resultat();
    fait.dessin = dessiner_apercu(echantillon.points(), chiffres);
    fait.resume = texte_bilan(nom, chiffres);
    fait.non_repris = texte_non_repris(lecture);
    return fait;
}

}  // namespace

apercu calculer_apercu(const std::string& chemin, std::string_view nom,
                       const options_apercu& options, operations_fichiers& operations) {
    fichier_en_cause suivies(operations, chemin);
    try {
        return calculer(chemin, nom, options, suivies);
    } catch (const std::bad_alloc&) {
        throw erreur_es(erreur_es(erreur_memoire), chemin);
    } catch (const erreur_es& erreur) {
        if (!erreur.fichier().empty()) throw;
        throw erreur_es(erreur, suivies.chemin());
    }
}

}  // namespace trelvix
