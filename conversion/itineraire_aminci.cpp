#include "conversion/itineraire_aminci.h"

#include <string>

#include "conversion/bilan/bilan_trace.h"
#include "conversion/bilan/douglas_peucker.h"
#include "conversion/bilan/points_plans.h"
#include "conversion/destination_bilan.h"
#include "conversion/ecriture/ecrire_ign.h"
#include "conversion/etapes/table_etapes.h"
#include "conversion/lecture/lire_trace.h"

namespace trelvix {

namespace {

// Hands each step to the point table, then lays it in its segment's plane.
class destination_plans final : public destination_etapes {
  public:
    destination_plans(table_etapes& table, points_plans& plans) : table_(table), plans_(plans) {}

    Etape& preparer() override { return table_.preparer(); }
    void garder(const Etape& cellule, std::uint64_t octets_lus) override {
        table_.garder(cellule, octets_lus);
        plans_.ajouter(point_de_l_etape(cellule));
    }
    void annoncer(std::int32_t total) override { table_.annoncer(total); }
    std::int32_t nb_etapes() const override { return table_.nb_etapes(); }

  private:
    table_etapes& table_;
    points_plans& plans_;
};

}  // namespace

std::optional<std::vector<std::uint32_t>> etapes_gardees(const points_plans& plans,
                                                         const amincissement& aminci) {
    if (aminci.ecart) return garder_ecart(plans, *aminci.ecart);
    std::optional<rangs_douglas_peucker> classement = classer_douglas_peucker(plans);
    if (!classement) return std::nullopt;
    return garder_premiers(*classement, *aminci.points);
}

void convertir_en_amincissant(fichier_entree& entree, fichier_sortie& sortie,
                              operations_fichiers& operations, bilan_lecture* bilan, bool altitudes,
                              bilan_trace* resume, amincissement& aminci) {
    table_etapes table;
    points_plans plans;
    {
        destination_plans destination(table, plans);
        lire_trace(entree, destination, bilan, {.details = true});
    }
    operations.verifier_entree(entree.poignee());
    std::optional<std::vector<std::uint32_t>> gardees = etapes_gardees(plans, aminci);
    if (!gardees) {
        aminci.sans_proj = true;
        ecrire_IGN(sortie, table, altitudes);
        if (resume)
            for (std::size_t b = 0; b < table.nb_blocs(); ++b)
                for (const Etape& c : table.cellules_du_bloc(b))
                    resume->ajouter(point_de_l_etape(c));
        return;
    }
    ecrire_debut_IGN(sortie, std::to_string(gardees->size()));
    for (std::uint32_t i : *gardees) {
        const Etape& c = table.cellule(i);
        ecrire_etape_IGN(sortie, c, altitudes);
        if (resume) resume->ajouter(point_de_l_etape(c));
    }
    ecrire_fin_IGN(sortie);
    if (resume) resume->amincie(static_cast<std::uint64_t>(table.nb_etapes()));
}

}  // namespace trelvix
