// Each operation of the Windows file layer fails in turn during a run, through the failing
// file layer over it.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "convertir.h"
#include "dossier_temporaire.h"
#include "fichiers/erreur_es.h"
#include "fichiers/fichier_entree.h"
#include "fichiers/fichier_sortie.h"
#include "messages.h"
#include "operations_defaillantes.h"
#include "piste_generee.h"

namespace trelvix::essais {
namespace {

using operation = operations_defaillantes::operation;

// Six reader blocks; reads capped at a size that is no multiple of a line.
constexpr std::size_t nombre_points = 6 * fichier_entree::taille_bloc / longueur_ligne_generee;
constexpr std::size_t taille_lecture = 100'000;
constexpr int lectures_de_donnees = 8;
constexpr int ecritures = 4;

struct cas_echec {
    const char* nom;
    operation quoi;
    int rang;
    int numero;
    // The failure comes once the itinéraire is in place, after "Conversion terminée".
    bool itineraire_en_place;
};

const std::vector<cas_echec> cas = {
    {"ouverture de l'entrée", operation::ouverture, 1, 2, false},
    {"création de la sortie", operation::creation, 1, 5, false},
    {"première lecture", operation::lecture, 1, 1117, false},
    {"lecture du milieu", operation::lecture, lectures_de_donnees / 2, 4, false},
    {"dernière lecture", operation::lecture, lectures_de_donnees, 31, false},
    {"test de fin de fichier", operation::lecture, lectures_de_donnees + 1, 3, false},
    {"taille de l'entrée", operation::taille, 1, 6, false},
    {"vérification de l'entrée", operation::verification, 1, 32, false},
    {"première écriture", operation::ecriture, 1, 112, false},
    {"écriture suivante", operation::ecriture, 2, 39, false},
    {"dernière écriture", operation::ecriture, ecritures, 112, false},
    {"écriture du nombre d'étapes", operation::ecriture_placee, 1, 112, false},
    {"mise en place de la sortie", operation::validation, 1, 1117, false},
    {"fermeture de l'entrée", operation::fermeture, 1, 1117, true},
    {"fermeture de la sortie", operation::fermeture, 2, 32, true},
};

constexpr std::string_view statut_precedent = "statut d'avant";
constexpr std::string_view itineraire_precedent = "itinéraire d'avant\r\n";

struct resultat_conversion {
    std::optional<int> numero;
    std::string statut;
    int statuts_montres = 0;
};

resultat_conversion convertir_avec(operations_defaillantes& operations,
                                   const dossier_temporaire& dossier) {
    etat_selection selection{dossier / "piste.txt", true, dossier / "itineraire.rdn", true};
    resultat_conversion resultat{std::nullopt, std::string(statut_precedent)};
    try {
        convertir(
            selection,
            [&](std::string_view texte) {
                resultat.statut = texte;
                ++resultat.statuts_montres;
            },
            operations);
    } catch (const erreur_es& erreur) {
        resultat.numero = erreur.numero();
    }
    return resultat;
}

TEST(echec_par_operation_windows, chaque_operation_echoue_a_son_tour) {
    const std::string piste = piste_de_points(nombre_points);
    std::string itineraire;
    {
        dossier_temporaire dossier;
        ecrire_fichier(dossier / "piste.txt", piste);
        operations_defaillantes operations;
        operations.limiter_lectures(taille_lecture);
        ASSERT_FALSE(convertir_avec(operations, dossier).numero);
        ASSERT_EQ(operations.appels(operation::lecture), lectures_de_donnees + 1);
        ASSERT_EQ(operations.appels(operation::ecriture), ecritures);
        ASSERT_EQ(operations.appels(operation::validation), 1);
        itineraire = lire_fichier(dossier / "itineraire.rdn");
        ASSERT_GT(itineraire.size(), 3 * fichier_sortie::taille_tampon);
    }
    for (bool itineraire_avant : {true, false})
        for (const cas_echec& c : cas) {
            SCOPED_TRACE(std::string(c.nom) +
                         (itineraire_avant ? ", itinéraire d'avant" : ", sans itinéraire d'avant"));
            dossier_temporaire dossier;
            ecrire_fichier(dossier / "piste.txt", piste);
            if (itineraire_avant) ecrire_fichier(dossier / "itineraire.rdn", itineraire_precedent);
            const std::set<std::string> noms_avant = dossier.noms();
            operations_defaillantes operations;
            operations.limiter_lectures(taille_lecture);
            operations.faire_echouer(c.quoi, c.rang, c.numero);

            resultat_conversion resultat = convertir_avec(operations, dossier);

            ASSERT_TRUE(resultat.numero);
            EXPECT_EQ(*resultat.numero, c.numero);
            EXPECT_EQ(operations.poignees_ouvertes(), 0);
            EXPECT_EQ(operations.fermetures_en_trop(), 0);
            EXPECT_EQ(lire_fichier(dossier / "piste.txt"), piste);
            if (c.itineraire_en_place) {
                EXPECT_EQ(resultat.statut, statut_termine);
                EXPECT_EQ(resultat.statuts_montres, 1);
                EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire);
                EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "piste.txt"}));
                continue;
            }
            EXPECT_EQ(resultat.statut, statut_precedent);
            EXPECT_EQ(resultat.statuts_montres, 0);
            EXPECT_EQ(dossier.noms(), noms_avant);
            if (itineraire_avant) {
                EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_precedent);
            }
        }
}

}  // namespace
}  // namespace trelvix::essais
