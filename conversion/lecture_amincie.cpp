#include "conversion/lecture_amincie.h"

#include <string>

#include "conversion/bilan/douglas_peucker.h"
#include "conversion/bilan/points_plans.h"
#include "conversion/destination_bilan.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/etapes/table_etapes.h"
#include "conversion/fichiers/operations_flux_standard.h"
#include "conversion/lecture/lire_trace.h"

namespace trelvix {

namespace {

// Hands each step to the point table, then lays it in its segment's plane; keeps the
// waypoints aside when asked.
class destination_plans final : public destination_etapes {
  public:
    destination_plans(table_etapes& table, points_plans& plans, points_de_passage* passages)
        : table_(table), plans_(plans), passages_(passages) {}

    Etape& preparer() override { return table_.preparer(); }
    void garder(const Etape& cellule, std::uint64_t octets_lus) override {
        table_.garder(cellule, octets_lus);
        plans_.ajouter(point_de_l_etape(cellule));
    }
    void annoncer(std::int32_t total) override { table_.annoncer(total); }
    std::int32_t nb_etapes() const override { return table_.nb_etapes(); }
    void garder_point_de_passage(const point_de_passage& point) override {
        if (passages_) passages_->ajouter(point);
    }

  private:
    table_etapes& table_;
    points_plans& plans_;
    points_de_passage* passages_;
};

// What the steps read were, in 8 bytes and a count: the same track read twice gives the same.
class empreinte_etapes {
  public:
    void ajouter(const Etape& cellule) {
        melanger(cellule.latitude.vue());
        melanger(cellule.longitude.vue());
        const std::int64_t reste[] = {cellule.signe_latitude, cellule.signe,
                                      cellule.trace,          cellule.segment,
                                      cellule.altitude_dm,    std::int64_t{cellule.temps}};
        for (std::int64_t valeur : reste) melanger_nombre(static_cast<std::uint64_t>(valeur));
        ++nombre_;
    }
    std::int32_t nombre() const { return nombre_; }
    bool operator==(const empreinte_etapes&) const = default;

  private:
    // FNV-1a, the text's length first.
    void melanger(std::string_view texte) {
        melanger_nombre(texte.size());
        for (char c : texte) valeur_ = (valeur_ ^ static_cast<unsigned char>(c)) * premier;
    }
    void melanger_nombre(std::uint64_t nombre) { valeur_ = (valeur_ ^ nombre) * premier; }

    static constexpr std::uint64_t premier = 1099511628211u;
    std::uint64_t valeur_ = 14695981039346656037u;
    std::int32_t nombre_ = 0;
};

// The first reading of a track read twice: each step laid in its segment's plane, and no more
// of it kept than its mark in the footprint; the waypoints kept aside when asked.
class destination_plans_seuls final : public destination_etapes {
  public:
    destination_plans_seuls(points_plans& plans, points_de_passage* passages)
        : plans_(plans), passages_(passages) {}

    Etape& preparer() override {
        cellule_ = Etape{};
        return cellule_;
    }
    void garder(const Etape& cellule, std::uint64_t) override {
        if (empreinte_.nombre() == table_etapes::nb_etapes_max) throw erreur_es(erreur_memoire);
        plans_.ajouter(point_de_l_etape(cellule));
        empreinte_.ajouter(cellule);
    }
    void annoncer(std::int32_t) override {}
    std::int32_t nb_etapes() const override { return empreinte_.nombre(); }
    void garder_point_de_passage(const point_de_passage& point) override {
        if (passages_) passages_->ajouter(point);
    }
    const empreinte_etapes& empreinte() const { return empreinte_; }

  private:
    points_plans& plans_;
    points_de_passage* passages_;
    Etape cellule_;
    empreinte_etapes empreinte_;
};

// The second reading: the steps kept (every one when `gardees` is absent) handed on as they
// come.
class destination_gardees final : public destination_etapes {
  public:
    destination_gardees(destination_amincie& destination, const std::vector<std::uint32_t>* gardees)
        : destination_(destination), gardees_(gardees) {}

    Etape& preparer() override {
        cellule_ = Etape{};
        return cellule_;
    }
    void garder(const Etape& cellule, std::uint64_t) override {
        const auto i = static_cast<std::uint32_t>(empreinte_.nombre());
        empreinte_.ajouter(cellule);
        if (gardees_) {
            if (suivante_ == gardees_->size() || (*gardees_)[suivante_] != i) return;
            ++suivante_;
        }
        destination_.etape(cellule);
    }
    void annoncer(std::int32_t) override {}
    std::int32_t nb_etapes() const override { return empreinte_.nombre(); }
    const empreinte_etapes& empreinte() const { return empreinte_; }

  private:
    destination_amincie& destination_;
    const std::vector<std::uint32_t>* gardees_;
    Etape cellule_;
    empreinte_etapes empreinte_;
    std::size_t suivante_ = 0;  // in gardees_
};

// A track that is a regular file named by its path can be read a second time; standard input
// and pipes cannot.
bool relisible(operations_fichiers& operations, fichier_entree& entree, std::string_view chemin) {
    return chemin != nom_flux_standard && operations.taille_entree(entree.poignee()).has_value();
}

// The track read twice, in at most 48 bytes a step: first into the segments' planes only (the
// waypoints kept aside), to rank its steps; then again, the kept steps handed on as they come.
// The second reading must give the same steps as the first (the same footprint), else the track
// changed meanwhile (32).
std::int32_t amincir_en_deux_lectures(fichier_entree& entree, const std::string& chemin,
                                      operations_fichiers& operations, bilan_lecture* bilan,
                                      points_de_passage* passages, amincissement& aminci,
                                      destination_amincie& destination) {
    const options_lecture options{.details = true, .points_de_passage = passages != nullptr};
    std::optional<std::vector<std::uint32_t>> gardees;
    empreinte_etapes premiere;
    {
        points_plans plans;
        destination_plans_seuls planes(plans, passages);
        lire_trace(entree, planes, bilan, options);
        operations.verifier_entree(entree.poignee());
        premiere = planes.empreinte();
        gardees = etapes_gardees(plans, aminci);
    }
    if (!gardees) aminci.sans_proj = true;
    destination.debut(gardees ? gardees->size() : static_cast<std::size_t>(premiere.nombre()));
    fichier_entree encore(operations, chemin);
    destination_gardees relue(destination, gardees ? &*gardees : nullptr);
    lire_trace(encore, relue, nullptr, options);
    operations.verifier_entree(encore.poignee());
    operations.verifier_entree(entree.poignee());
    if (!(relue.empreinte() == premiere)) throw erreur_es(erreur_fichier_partage);
    encore.fermer();
    return premiere.nombre();
}

// A track that can be read once only: kept whole in the point table.
std::int32_t amincir_par_la_table(fichier_entree& entree, operations_fichiers& operations,
                                  bilan_lecture* bilan, points_de_passage* passages,
                                  amincissement& aminci, destination_amincie& destination) {
    table_etapes table;
    points_plans plans;
    {
        destination_plans lue(table, plans, passages);
        lire_trace(entree, lue, bilan, {.details = true, .points_de_passage = passages != nullptr});
    }
    operations.verifier_entree(entree.poignee());
    const std::optional<std::vector<std::uint32_t>> gardees = etapes_gardees(plans, aminci);
    if (!gardees) {
        aminci.sans_proj = true;
        destination.debut(static_cast<std::size_t>(table.nb_etapes()));
        for (std::size_t b = 0; b < table.nb_blocs(); ++b)
            for (const Etape& c : table.cellules_du_bloc(b)) destination.etape(c);
        return table.nb_etapes();
    }
    destination.debut(gardees->size());
    for (std::uint32_t i : *gardees) destination.etape(table.cellule(i));
    return table.nb_etapes();
}

}  // namespace

std::optional<std::vector<std::uint32_t>> etapes_gardees(const points_plans& plans,
                                                         const amincissement& aminci) {
    if (aminci.ecart) return garder_ecart(plans, *aminci.ecart);
    std::optional<rangs_douglas_peucker> classement = classer_douglas_peucker(plans);
    if (!classement) return std::nullopt;
    return garder_premiers(*classement, *aminci.points);
}

std::int32_t lire_en_amincissant(fichier_entree& entree, const std::string& chemin,
                                 operations_fichiers& operations, bilan_lecture* bilan,
                                 points_de_passage* passages, amincissement& aminci,
                                 destination_amincie& destination) {
    if (relisible(operations, entree, chemin))
        return amincir_en_deux_lectures(entree, chemin, operations, bilan, passages, aminci,
                                        destination);
    return amincir_par_la_table(entree, operations, bilan, passages, aminci, destination);
}

}  // namespace trelvix
