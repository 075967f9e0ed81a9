#include "conversion/itineraires_par_trace.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "conversion/bilan/bilan_trace.h"
#include "conversion/bilan/points_plans.h"
#include "conversion/destination_bilan.h"
#include "conversion/ecriture/points_de_passage.h"
#include "conversion/ecriture_choisie.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/etapes/table_etapes.h"
#include "conversion/fichiers/fichier_entree.h"
#include "conversion/fichiers/fichier_sortie.h"
#include "conversion/fichiers/limite_taille_fichier.h"
#include "conversion/itineraire_remplacable.h"
#include "conversion/lecture/lire_trace.h"
#include "conversion/lecture_amincie.h"
#include "conversion/messages.h"

namespace trelvix {

namespace {

// The steps of one track in the point table: from `debut` to before `fin`.
struct etendue_trace {
    std::size_t debut = 0, fin = 0;
    std::uint16_t trace = 0;  // the steps' Etape::trace
};

// Hands each step to the point table; keeps the waypoints aside, for a GPX.
class table_et_points final : public destination_etapes {
  public:
    table_et_points(table_etapes& table, points_de_passage& passages)
        : table_(table), passages_(passages) {}

    Etape& preparer() override { return table_.preparer(); }
    void garder(const Etape& cellule, std::uint64_t octets_lus) override {
        table_.garder(cellule, octets_lus);
    }
    void garder_lot(const lot_etapes& lot) override { table_.garder_lot(lot); }
    void annoncer(std::int32_t total) override { table_.annoncer(total); }
    std::int32_t nb_etapes() const override { return table_.nb_etapes(); }
    void garder_point_de_passage(const point_de_passage& point) override {
        passages_.ajouter(point);
    }

  private:
    table_etapes& table_;
    points_de_passage& passages_;
};

// What each track's file is written from: the whole track file read once.
struct lecture_entiere {
    const etat_selection& selection;
    const bilan_lecture& bilan;
    table_etapes& table;
    points_de_passage& passages;  // the waypoints, for the first GPX
};

// Each run of steps of the same track is one track, in the file's order.
std::vector<etendue_trace> etendues_des_traces(const table_etapes& table) {
    std::vector<etendue_trace> traces;
    std::size_t i = 0;
    for (std::size_t b = 0; b < table.nb_blocs(); ++b)
        for (const Etape& cellule : table.cellules_du_bloc(b)) {
            if (traces.empty() || traces.back().trace != cellule.trace)
                traces.push_back({i, i, cellule.trace});
            traces.back().fin = ++i;
        }
    return traces;
}

std::string_view nom_de_la_trace(const bilan_lecture& bilan, std::uint16_t trace) {
    for (std::size_t k = 0; k < bilan.nb_noms_traces; ++k)
        if (bilan.noms_traces[k].trace == trace) return bilan.noms_traces[k].nom;
    return {};
}

// The indices of the track's steps the thinning keeps, in order; absent when every step is.
std::optional<std::vector<std::uint32_t>> gardees_de_la_trace(const table_etapes& table,
                                                              const etendue_trace& trace,
                                                              const demande_par_trace& demande) {
    if (!demande.aminci) return std::nullopt;
    points_plans plans;
    for (std::size_t i = trace.debut; i < trace.fin; ++i)
        plans.ajouter(point_de_l_etape(table.cellule(i)));
    std::optional<std::vector<std::uint32_t>> gardees = etapes_gardees(plans, *demande.aminci);
    if (!gardees && demande.sans_proj) *demande.sans_proj = true;
    return gardees;
}

// Writes the track's itinéraire (or GPX) at `chemin`, whole or not at all, and tells
// demande.ecrit.
void ecrire_trace(const std::string& chemin, lecture_entiere& lue, const etendue_trace& trace,
                  bool premiere, fichier_entree& entree, operations_fichiers& operations,
                  const demande_par_trace& demande) {
    fichier_sortie sortie(operations, chemin, entree.poignee());
    operations.verifier_remplace(sortie.poignee(), examen_itineraire(chemin));
    std::optional<bilan_trace> resume;
    if (demande.seuil) resume.emplace(*demande.seuil);
    const table_etapes& table = lue.table;
    const std::optional<std::vector<std::uint32_t>> gardees =
        gardees_de_la_trace(table, trace, demande);
    // The file's waypoints are written once, with its first track: none is lost and none is
    // doubled.
    ecriture_choisie ecriture(sortie, lue.selection, &lue.bilan,
                              premiere ? &lue.passages : nullptr);
    const auto ecrire = [&](const Etape& cellule) {
        ecriture.etape(cellule);
        if (resume) resume->ajouter(point_de_l_etape(cellule));
    };
    ecriture.debut(gardees ? gardees->size() : trace.fin - trace.debut);
    if (gardees) {
        for (std::uint32_t i : *gardees) ecrire(table.cellule(trace.debut + i));
        if (resume) resume->amincie(trace.fin - trace.debut);
    } else {
        for (std::size_t i = trace.debut; i < trace.fin; ++i) ecrire(table.cellule(i));
    }
    ecriture.fin();
    sortie.valider();
    sortie.fermer();
    if (demande.ecrit) demande.ecrit(chemin, resume ? &*resume : nullptr);
}

// The paths of the tracks' itinéraires, one for each (one for a file without any), from
// demande.nommer; the output itself for one track or none when nothing names them.
std::optional<std::vector<std::string>> chemins_des_traces(const etat_selection& selection,
                                                           const std::vector<etendue_trace>& traces,
                                                           const bilan_lecture& bilan,
                                                           const demande_par_trace& demande) {
    if (!demande.nommer && traces.size() < 2) return std::vector<std::string>{selection.chemin_IGN};
    if (!demande.nommer) return std::nullopt;
    std::vector<std::string_view> noms;
    for (const etendue_trace& trace : traces) noms.push_back(nom_de_la_trace(bilan, trace.trace));
    std::optional<std::vector<std::string>> chemins = demande.nommer(noms);
    if (chemins && chemins->size() != std::max<std::size_t>(traces.size(), 1)) return std::nullopt;
    return chemins;
}

void convertir_fichiers_par_trace(const etat_selection& selection,
                                  const afficheur_statut& afficher_statut,
                                  operations_fichiers& operations, bilan_lecture& bilan,
                                  const demande_par_trace& demande) {
    fichier_entree entree(operations, selection.chemin_PCX5);
    table_etapes table;
    points_de_passage passages;
    lecture_entiere lue{selection, bilan, table, passages};
    const bool gpx = selection.format == format_sortie::gpx;
    {
        // The details hold the tracks' names and G7ToWin's marks of a new track.
        table_et_points destination(lue.table, lue.passages);
        lire_trace(entree, destination, &bilan, {.details = true, .points_de_passage = gpx});
    }
    operations.verifier_entree(entree.poignee());
    std::vector<etendue_trace> traces = etendues_des_traces(lue.table);
    const std::optional<std::vector<std::string>> chemins =
        chemins_des_traces(selection, traces, bilan, demande);
    if (!chemins) return;
    if (traces.empty()) traces.push_back({});
    for (std::size_t k = 0; k < traces.size(); ++k)
        ecrire_trace((*chemins)[k], lue, traces[k], k == 0, entree, operations, demande);
    afficher_statut(statut_termine);
    entree.fermer();
}

}  // namespace

void convertir_par_trace(const etat_selection& selection, const afficheur_statut& afficher_statut,
                         operations_fichiers& operations, bilan_lecture* bilan,
                         const demande_par_trace& demande) {
    if (!selection.choisi_IGN || !selection.choisi_PCX5) {
        afficher_statut(statut_choix_manquant);
        return;
    }
    ignorer_depassement_taille();
    bilan_lecture bilan_local;
    try {
        convertir_fichiers_par_trace(selection, afficher_statut, operations,
                                     bilan ? *bilan : bilan_local, demande);
    } catch (const std::bad_alloc&) {
        throw erreur_es(erreur_memoire);
    }
}

}  // namespace trelvix
