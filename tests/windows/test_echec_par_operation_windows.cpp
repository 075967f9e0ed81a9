// Each operation of the Windows file layer fails in turn during a run, through the failing
// file layer over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/robustesse/conversion_defaillante.h"

namespace trelvix::essais {
namespace {

using operation = operations_defaillantes::operation;

struct cas_echec {
    const char* nom;
    echec_essaye echec;
};

// Each row gives the operation, which of its calls fails (counted from 1), the error number and a
// flag that is true only for the two closings. Reading number `lectures_de_donnees + 1` is the one
// after the last data, which finds the end of the file. The closing rows rely on order: call 1
// closes the input, call 2 the output.
const std::vector<cas_echec> cas = {
    {"ouverture de l'entrée", {operation::ouverture, 1, 2, false}},
    {"création de la sortie", {operation::creation, 1, 5, false}},
    {"première lecture", {operation::lecture, 1, 1117, false}},
    {"lecture du milieu", {operation::lecture, lectures_de_donnees / 2, 4, false}},
    {"dernière lecture", {operation::lecture, lectures_de_donnees, 31, false}},
    {"test de fin de fichier", {operation::lecture, lectures_de_donnees + 1, 3, false}},
    {"taille de l'entrée", {operation::taille, 1, 6, false}},
    {"vérification de l'entrée", {operation::verification, 1, 32, false}},
    {"première écriture", {operation::ecriture, 1, 112, false}},
    {"écriture suivante", {operation::ecriture, 2, 39, false}},
    {"dernière écriture", {operation::ecriture, ecritures, 112, false}},
    {"écriture du nombre d'étapes", {operation::ecriture_placee, 1, 112, false}},
    {"mise en place de la sortie", {operation::validation, 1, 1117, false}},
    {"fermeture de l'entrée", {operation::fermeture, 1, 1117, true}},
    {"fermeture de la sortie", {operation::fermeture, 2, 32, true}},
};

TEST(echec_par_operation_windows, chaque_operation_echoue_a_son_tour) {
    const std::string piste = piste_de_points(nombre_points);
    // The expected output comes from one run without failure, shared by all the cases.
    const std::string itineraire = itineraire_sans_echec(piste);
    // The 15 rows run twice, over an earlier itinéraire and without one, for 30 failures in all.
    for (bool itineraire_avant : {true, false})
        for (const cas_echec& c : cas) {
            SCOPED_TRACE(std::string(c.nom) +
                         (itineraire_avant ? ", itinéraire d'avant" : ", sans itinéraire d'avant"));
            // Made anew for each case, so that nothing left by one failure reaches the next.
            operations_defaillantes operations;
            essayer_echec(operations, c.echec, piste, itineraire, itineraire_avant);
        }
}

// The read of the earlier itinéraire, made to see that it is one, fails: it stays as it was and
// the track is not read.
TEST(echec_par_operation_windows, lecture_de_l_itineraire_remplace) {
    const std::string piste = piste_de_points(nombre_points);
    const std::string itineraire = itineraire_sans_echec(piste);
    operations_defaillantes operations;
    essayer_echec(operations, {operation::lecture_remplace, 1, 1117, false}, piste, itineraire,
                  true);
    EXPECT_EQ(operations.appels(operation::lecture_remplace), 1);
    EXPECT_EQ(operations.appels(operation::lecture), 0);
}

}  // namespace
}  // namespace trelvix::essais
