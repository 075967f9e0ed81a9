// Each file operation of a conversion run fails in turn, through the failing file layer.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/fichier_entree.h"
#include "conversion/fichiers/fichier_sortie.h"
#include "conversion/messages.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/operations_defaillantes.h"
#include "tests/robustesse/conversion_defaillante.h"
#include "tests/robustesse/piste_generee.h"

namespace trelvix::essais {
namespace {

using operation = operations_defaillantes::operation;

struct cas_echec {
    const char* nom;
    echec_essaye echec;
    const char* message;
};

const std::vector<cas_echec> cas = {
    {"ouverture de l'entrée", {operation::ouverture, 1, 2, false}, "Fichier introuvable."},
    {"création de la sortie", {operation::creation, 1, 5, false}, "Accès au fichier refusé."},
    {"première lecture", {operation::lecture, 1, 1117, false}, "Erreur E/S 1117."},
    {"lecture du milieu",
     {operation::lecture, lectures_de_donnees / 2, 4, false},
     "Trop de fichiers ouverts."},
    {"dernière lecture", {operation::lecture, lectures_de_donnees, 31, false}, "Erreur E/S 31."},
    {"test de fin de fichier",
     {operation::lecture, lectures_de_donnees + 1, 3, false},
     "Nom de fichier incorrect."},
    {"vérification de l'entrée", {operation::verification, 1, 32, false}, "Erreur E/S 32."},
    {"première écriture", {operation::ecriture, 1, 112, false}, "Erreur E/S 112."},
    {"écriture suivante", {operation::ecriture, 2, 223, false}, "Erreur E/S 223."},
    {"dernière écriture", {operation::ecriture, ecritures, 112, false}, "Erreur E/S 112."},
    {"mise en place de la sortie", {operation::validation, 1, 1117, false}, "Erreur E/S 1117."},
    {"fermeture de l'entrée", {operation::fermeture, 1, 1117, true}, "Erreur E/S 1117."},
    {"fermeture de la sortie", {operation::fermeture, 2, 32, true}, "Erreur E/S 32."},
};

class echec_par_operation : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        piste_ = piste_de_points(nombre_points);
        itineraire_ = itineraire_sans_echec(piste_);
    }

    static inline std::string piste_;       // the input
    static inline std::string itineraire_;  // the itinéraire a run without failure writes
};

// Every row runs with and without an earlier itinéraire at the output's path, and with the new
// file unnamed or under a hidden name until it takes the itinéraire's place. A failure before
// the itinéraire is in place leaves the folder exactly as it was.
TEST_F(echec_par_operation, chaque_operation_echoue_a_son_tour) {
    ASSERT_EQ(piste_.size(), 6 * fichier_entree::taille_bloc);
    for (bool sans_nom : {true, false})
        for (bool itineraire_avant : {true, false})
            for (const cas_echec& c : cas) {
                SCOPED_TRACE(
                    std::string(c.nom) + (sans_nom ? ", fichier sans nom" : ", nom caché") +
                    (itineraire_avant ? ", itinéraire d'avant" : ", sans itinéraire d'avant"));
                operations_defaillantes operations({.fichier_sans_nom = sans_nom});
                resultat_conversion resultat =
                    essayer_echec(operations, c.echec, piste_, itineraire_, itineraire_avant);
                ASSERT_TRUE(resultat.numero);
                EXPECT_EQ(message_erreur(*resultat.numero), c.message);
            }
}

// The read of the earlier itinéraire, made to see that it is one before it is replaced, fails:
// the earlier itinéraire stays as it was and the track is not read.
TEST_F(echec_par_operation, lecture_de_l_itineraire_remplace) {
    for (bool sans_nom : {true, false}) {
        SCOPED_TRACE(sans_nom ? "fichier sans nom" : "nom caché");
        operations_defaillantes operations({.fichier_sans_nom = sans_nom});
        resultat_conversion resultat = essayer_echec(
            operations, {operation::lecture_remplace, 1, 1117, false}, piste_, itineraire_, true);
        ASSERT_TRUE(resultat.numero);
        EXPECT_EQ(message_erreur(*resultat.numero), "Erreur E/S 1117.");
        EXPECT_EQ(operations.appels(operation::lecture_remplace), 1);
        EXPECT_EQ(operations.appels(operation::lecture), 0);
    }
}

// A track whose first lines are longer than the rest: the itinéraire's step count, guessed from
// them, is a digit short.
std::string piste_longues_puis_courtes() {
    std::string longues = piste_de_points(4000);
    std::string piste;
    for (std::size_t debut = 0; debut < longues.size(); debut += longueur_ligne_generee)
        piste += longues.substr(debut, longueur_ligne_generee - 2) + std::string(300, ' ') + "\r\n";
    return piste + piste_de_points(30000);
}

struct cas_deplacement {
    const char* nom;
    std::string piste;
    operation quoi;
    int rang;  // from 1; 0 for the last call of that kind in a run without failure
};

// When the count's width was guessed wrong, the steps are moved at the end, the file cut
// short when they move back, and the count written over: a failure at any of these steps
// leaves the folder as it was.
TEST(echec_en_deplacant_les_etapes, l_itineraire_d_avant_reste) {
    const std::string courtes_puis_fin = piste_de_points(9000) + std::string(640000, 'H');
    const std::vector<cas_deplacement> deplacements = {
        {"première lecture des étapes (vers l'avant)", piste_longues_puis_courtes(),
         operation::lecture_placee, 1},
        {"écriture des étapes déplacées (vers l'avant)", piste_longues_puis_courtes(),
         operation::ecriture_placee, 2},
        {"écriture du nombre d'étapes (vers l'avant)", piste_longues_puis_courtes(),
         operation::ecriture_placee, 0},
        {"lecture des étapes (vers l'arrière)", courtes_puis_fin, operation::lecture_placee, 1},
        {"fin coupée (vers l'arrière)", courtes_puis_fin, operation::troncature, 1},
        {"écriture du nombre d'étapes (vers l'arrière)", courtes_puis_fin,
         operation::ecriture_placee, 0},
    };
    for (bool sans_nom : {true, false})
        for (const cas_deplacement& c : deplacements) {
            SCOPED_TRACE(std::string(c.nom) + (sans_nom ? ", fichier sans nom" : ", nom caché"));
            dossier_temporaire dossier;
            ecrire_fichier(dossier / "piste.txt", c.piste);
            int rang = c.rang;
            if (rang == 0) {
                operations_defaillantes sans_echec({.fichier_sans_nom = sans_nom});
                ASSERT_FALSE(convertir_avec(sans_echec, dossier).numero);
                ASSERT_GT(sans_echec.appels(operation::ecriture_placee), 1);
                rang = sans_echec.appels(operation::ecriture_placee);
            }
            ecrire_fichier(dossier / "itineraire.rdn", itineraire_precedent);
            operations_defaillantes operations({.fichier_sans_nom = sans_nom});
            operations.faire_echouer(c.quoi, rang, 112);

            resultat_conversion resultat = convertir_avec(operations, dossier);

            ASSERT_TRUE(resultat.numero);
            EXPECT_EQ(*resultat.numero, 112);
            EXPECT_EQ(operations.appels(c.quoi), rang);
            EXPECT_EQ(resultat.statut, statut_precedent);
            EXPECT_EQ(operations.poignees_ouvertes(), 0);
            EXPECT_EQ(operations.fermetures_en_trop(), 0);
            EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_precedent);
            EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "piste.txt"}));
        }
}

}  // namespace
}  // namespace trelvix::essais
