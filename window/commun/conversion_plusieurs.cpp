#include "window/commun/conversion_plusieurs.h"

#include <map>
#include <optional>

#include "conversion/erreurs/erreur_es.h"
#include "window/commun/conversion_fenetre.h"
#include "window/commun/itineraire_propose.h"
#include "window/commun/texte_boite_erreur.h"

namespace trelvix {

namespace {

// The itinéraires already written by the run, known by what the file system says of them,
// each with the track it came from.
using itineraires_ecrits = std::map<identite_fichier, std::string>;

// Converts `trace` into `sortie`; the failure's line, or nothing when it went well (noting
// in `resultat` a track the thinning could not touch).
std::optional<std::string> convertir_une(const std::string& trace, const sortie_proposee& sortie,
                                         const options_fenetre& options,
                                         operations_fichiers& operations,
                                         resultat_plusieurs& resultat) {
    const etat_selection selection{.chemin_PCX5 = trace,
                                   .choisi_PCX5 = true,
                                   .chemin_IGN = sortie.chemin,
                                   .choisi_IGN = true,
                                   .format = sortie.format};
    compte_rendu_fenetre compte_rendu;
    try {
        convertir_avec_options(
            selection, options, [](std::string_view) {}, compte_rendu, operations);
    } catch (const erreur_es& erreur) {
        return explication_echec(erreur);
    }
    if (compte_rendu.non_allegee) ++resultat.non_allegees;
    return std::nullopt;
}

}  // namespace

std::string question_plusieurs(std::size_t nombre) {
    return "Convertir ces " + std::to_string(nombre) +
           " traces en itinéraires, chacun à côté de sa trace ?";
}

resultat_plusieurs convertir_plusieurs(std::span<const std::string> traces,
                                       const options_fenetre& options, std::string_view separateurs,
                                       operations_fichiers& operations) {
    resultat_plusieurs resultat{.convertis = 0,
                                .total = traces.size(),
                                .echecs = {},
                                .non_allegees = 0,
                                .derniere_convertie = {}};
    itineraires_ecrits ecrits;
    for (const std::string& trace : traces) {
        // An itinéraire among the tracks is written as a GPX beside it, as the window proposes.
        const sortie_proposee sortie = sortie_proposee_pour(trace, separateurs);
        const std::string& itineraire = sortie.chemin;
        const std::optional<identite_fichier> identite = operations.identifier(itineraire);
        if (const auto deja = identite ? ecrits.find(*identite) : ecrits.end();
            deja != ecrits.end()) {
            resultat.echecs.push_back(trace + " : non converti, sa sortie " + itineraire +
                                      " est déjà celle de " + deja->second);
            continue;
        }
        if (std::optional<std::string> echec =
                convertir_une(trace, sortie, options, operations, resultat)) {
            resultat.echecs.push_back(std::move(*echec));
            continue;
        }
        ++resultat.convertis;
        resultat.derniere_convertie = trace;
        if (const std::optional<identite_fichier> ecrit = operations.identifier(itineraire))
            ecrits.emplace(*ecrit, trace);
    }
    return resultat;
}

std::string texte_resultat(const resultat_plusieurs& resultat) {
    std::string texte = "Traces converties : " + std::to_string(resultat.convertis) + " sur " +
                        std::to_string(resultat.total) + '.';
    if (resultat.non_allegees > 0)
        texte += " Sans PROJ, non allégées : " + std::to_string(resultat.non_allegees) + '.';
    for (const std::string& echec : resultat.echecs) texte.append("\n").append(echec);
    return texte;
}

}  // namespace trelvix
