#include "conversion/itineraire_aminci.h"

#include <string>

#include "conversion/bilan/bilan_trace.h"
#include "conversion/bilan/douglas_peucker.h"
#include "conversion/bilan/points_plans.h"
#include "conversion/destination_bilan.h"
#include "conversion/ecriture/ecrire_gpx.h"
#include "conversion/ecriture/ecrire_ign.h"
#include "conversion/ecriture/points_de_passage.h"
#include "conversion/etapes/table_etapes.h"
#include "conversion/lecture/lire_trace.h"
#include "conversion/sortie_gpx.h"

namespace trelvix {

namespace {

// Hands each step to the point table, then lays it in its segment's plane; keeps the
// waypoints aside.
class destination_plans final : public destination_etapes {
  public:
    destination_plans(table_etapes& table, points_plans& plans, points_de_passage& passages)
        : table_(table), plans_(plans), passages_(passages) {}

    Etape& preparer() override { return table_.preparer(); }
    void garder(const Etape& cellule, std::uint64_t octets_lus) override {
        table_.garder(cellule, octets_lus);
        plans_.ajouter(point_de_l_etape(cellule));
    }
    void annoncer(std::int32_t total) override { table_.annoncer(total); }
    std::int32_t nb_etapes() const override { return table_.nb_etapes(); }
    void garder_point_de_passage(const point_de_passage& point) override {
        passages_.ajouter(point);
    }

  private:
    table_etapes& table_;
    points_plans& plans_;
    points_de_passage& passages_;
};

// The steps to keep, in the track's order; absent without PROJ.
std::optional<std::vector<std::uint32_t>> choisir(const points_plans& plans,
                                                  const amincissement& aminci) {
    if (aminci.ecart) return garder_ecart(plans, *aminci.ecart);
    std::optional<rangs_douglas_peucker> classement = classer_douglas_peucker(plans);
    if (!classement) return std::nullopt;
    return garder_premiers(*classement, *aminci.points);
}

const Etape& cellule(const table_etapes& table, std::uint32_t i) {
    return table.cellules_du_bloc(
        i / table_etapes::cellules_par_bloc)[i % table_etapes::cellules_par_bloc];
}

// The steps kept, or all of them, written as `selection` asks.
class ecriture_amincie {
  public:
    ecriture_amincie(fichier_sortie& sortie, const etat_selection& selection,
                     const bilan_lecture* bilan, points_de_passage& passages)
        : sortie_(sortie),
          selection_(selection),
          gpx_(selection.format == format_sortie::gpx),
          ecrivain_(sortie, gpx_ ? noms_des_traces(*bilan) : nom_de_trace()) {
        if (!gpx_) return;
        ecrire_debut_GPX(sortie_, nom_du_fichier(selection.chemin_PCX5));
        passages.parcourir(
            [&](const point_de_passage& point) { ecrire_point_de_passage_GPX(sortie_, point); });
    }
    void debut(std::size_t nb_etapes) {
        if (!gpx_) ecrire_debut_IGN(sortie_, std::to_string(nb_etapes));
    }
    void etape(const Etape& c) {
        if (gpx_)
            ecrivain_.ecrire(c);
        else
            ecrire_etape_IGN(sortie_, c, selection_.altitudes);
    }
    void fin() {
        if (gpx_)
            ecrivain_.terminer();
        else
            ecrire_fin_IGN(sortie_);
    }

  private:
    fichier_sortie& sortie_;
    const etat_selection& selection_;
    bool gpx_;
    ecrivain_gpx ecrivain_;
};

}  // namespace

void convertir_en_amincissant(fichier_entree& entree, fichier_sortie& sortie,
                              operations_fichiers& operations, bilan_lecture* bilan,
                              const etat_selection& selection, bilan_trace* resume,
                              amincissement& aminci) {
    table_etapes table;
    points_plans plans;
    points_de_passage passages;
    const bool gpx = selection.format == format_sortie::gpx;
    {
        destination_plans destination(table, plans, passages);
        lire_trace(entree, destination, bilan, {.details = true, .points_de_passage = gpx});
    }
    operations.verifier_entree(entree.poignee());
    std::optional<std::vector<std::uint32_t>> gardees = choisir(plans, aminci);
    ecriture_amincie ecriture(sortie, selection, bilan, passages);
    if (!gardees) {
        aminci.sans_proj = true;
        ecriture.debut(static_cast<std::size_t>(table.nb_etapes()));
        for (std::size_t b = 0; b < table.nb_blocs(); ++b)
            for (const Etape& c : table.cellules_du_bloc(b)) {
                ecriture.etape(c);
                if (resume) resume->ajouter(point_de_l_etape(c));
            }
        ecriture.fin();
        return;
    }
    ecriture.debut(gardees->size());
    for (std::uint32_t i : *gardees) {
        const Etape& c = cellule(table, i);
        ecriture.etape(c);
        if (resume) resume->ajouter(point_de_l_etape(c));
    }
    ecriture.fin();
    if (resume) resume->amincie(static_cast<std::uint64_t>(table.nb_etapes()));
}

}  // namespace trelvix
