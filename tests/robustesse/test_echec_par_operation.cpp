// Each file operation of a conversion run fails in turn, through the failing file layer.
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

// 12,288 lines of 64 bytes: six reader blocks; the itinéraire takes three writer buffers and a bit.
constexpr std::size_t nombre_points = 6 * fichier_entree::taille_bloc / longueur_ligne_generee;
// Reads capped at a size that is no multiple of a line: block ends fall inside lines, so the
// reads come from the line reader, except the last one, the end-of-file test after the final
// line end. 786,432 bytes: eight reads of data (the last one short), then the end test.
constexpr std::size_t taille_lecture = 100'000;
constexpr int lectures_de_donnees = 8;
constexpr int ecritures = 4;  // three full buffers while writing, the rest before validation

struct cas_echec {
    const char* nom;
    operation quoi;
    int rang;
    int numero;
    const char* message;
    // The failure comes once the itinéraire is in place, after "Conversion terminée" was shown.
    bool itineraire_en_place;
};

const std::vector<cas_echec> cas = {
    {"ouverture de l'entrée", operation::ouverture, 1, 2, "Fichier introuvable.", false},
    {"création de la sortie", operation::creation, 1, 5, "Accès au fichier refusé.", false},
    {"première lecture", operation::lecture, 1, 1117, "Erreur E/S 1117.", false},
    {"lecture du milieu", operation::lecture, lectures_de_donnees / 2, 4,
     "Trop de fichiers ouverts.", false},
    {"dernière lecture", operation::lecture, lectures_de_donnees, 31, "Erreur E/S 31.", false},
    {"test de fin de fichier", operation::lecture, lectures_de_donnees + 1, 3,
     "Nom de fichier incorrect.", false},
    {"vérification de l'entrée", operation::verification, 1, 32, "Erreur E/S 32.", false},
    {"première écriture", operation::ecriture, 1, 112, "Erreur E/S 112.", false},
    {"écriture suivante", operation::ecriture, 2, 223, "Erreur E/S 223.", false},
    {"dernière écriture", operation::ecriture, ecritures, 112, "Erreur E/S 112.", false},
    {"mise en place de la sortie", operation::validation, 1, 1117, "Erreur E/S 1117.", false},
    {"fermeture de l'entrée", operation::fermeture, 1, 1117, "Erreur E/S 1117.", true},
    {"fermeture de la sortie", operation::fermeture, 2, 32, "Erreur E/S 32.", true},
};

struct resultat_conversion {
    std::optional<int> numero;
    std::string statut;
    int statuts_montres = 0;
};

constexpr std::string_view statut_precedent = "statut d'avant";
constexpr std::string_view itineraire_precedent = "itinéraire d'avant\r\n";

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

class echec_par_operation : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        piste_ = piste_de_points(nombre_points);
        dossier_temporaire dossier;
        ecrire_fichier(dossier / "piste.txt", piste_);
        operations_defaillantes operations;
        operations.limiter_lectures(taille_lecture);
        auto resultat = convertir_avec(operations, dossier);
        ASSERT_FALSE(resultat.numero);
        ASSERT_EQ(operations.appels(operation::lecture), lectures_de_donnees + 1);
        ASSERT_EQ(operations.appels(operation::ecriture), ecritures);
        ASSERT_EQ(operations.appels(operation::validation), 1);
        itineraire_ = lire_fichier(dossier / "itineraire.rdn");
    }

    static inline std::string piste_;       // the input
    static inline std::string itineraire_;  // the itinéraire a run without failure writes
};

// Every row runs with and without an earlier itinéraire at the output's path, and with the new
// file unnamed or under a hidden name until it takes the itinéraire's place. A failure before
// the itinéraire is in place leaves the folder exactly as it was.
TEST_F(echec_par_operation, chaque_operation_echoue_a_son_tour) {
    ASSERT_EQ(piste_.size(), 6 * fichier_entree::taille_bloc);
    ASSERT_GT(itineraire_.size(), 3 * fichier_sortie::taille_tampon);
    for (bool sans_nom : {true, false})
        for (bool itineraire_avant : {true, false})
            for (const cas_echec& c : cas) {
                SCOPED_TRACE(
                    std::string(c.nom) + (sans_nom ? ", fichier sans nom" : ", nom caché") +
                    (itineraire_avant ? ", itinéraire d'avant" : ", sans itinéraire d'avant"));
                dossier_temporaire dossier;
                ecrire_fichier(dossier / "piste.txt", piste_);
                if (itineraire_avant)
                    ecrire_fichier(dossier / "itineraire.rdn", itineraire_precedent);
                const std::set<std::string> noms_avant = dossier.noms();
                operations_defaillantes operations({.fichier_sans_nom = sans_nom});
                operations.limiter_lectures(taille_lecture);
                operations.faire_echouer(c.quoi, c.rang, c.numero);

                resultat_conversion resultat = convertir_avec(operations, dossier);

                ASSERT_TRUE(resultat.numero);
                EXPECT_EQ(*resultat.numero, c.numero);
                EXPECT_EQ(message_erreur(*resultat.numero), c.message);
                EXPECT_EQ(operations.poignees_ouvertes(), 0);
                EXPECT_EQ(operations.fermetures_en_trop(), 0);
                EXPECT_EQ(lire_fichier(dossier / "piste.txt"), piste_);
                if (c.itineraire_en_place) {
                    EXPECT_EQ(resultat.statut, statut_termine);
                    EXPECT_EQ(resultat.statuts_montres, 1);
                    EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_);
                    EXPECT_EQ(dossier.noms(),
                              (std::set<std::string>{"itineraire.rdn", "piste.txt"}));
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
    const std::vector<cas_deplacement> cas = {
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
        for (const cas_deplacement& c : cas) {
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
