// The command line's failure messages: the file in cause, then the window's message with the
// number's explanation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "cli/conversion_lot.h"
#include "cli/message_cli.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/explications_erreur.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "tests/cli/traces_exemple.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/operations_defaillantes.h"

namespace trelvix::essais {
namespace {

using cli::message_cli;

TEST(message_cli, chaque_numero_avec_son_explication) {
    const struct {
        int numero;
        const char* message;
    } cas[] = {
        {2, "itineraire.rdn : Fichier introuvable."},
        {3, "itineraire.rdn : Nom de fichier incorrect (dossier introuvable)."},
        {4, "itineraire.rdn : Trop de fichiers ouverts."},
        {5, "itineraire.rdn : Accès au fichier refusé."},
        {6, "itineraire.rdn : Erreur E/S 6 (flux standard fermé)."},
        {8, "itineraire.rdn : Erreur E/S 8 (mémoire insuffisante)."},
        {31, "itineraire.rdn : Erreur E/S 31 (erreur du système)."},
        {32,
         "itineraire.rdn : Erreur E/S 32 (fichier utilisé par un autre programme, modifié "
         "pendant la lecture, ou sortie identique à l'entrée)."},
        // Said of the file, in the words of the error box's second line.
        {80, "itineraire.rdn : n'est pas un itinéraire, non remplacé"},
        {112, "itineraire.rdn : Erreur E/S 112 (disque plein)."},
        {206, "itineraire.rdn : Erreur E/S 206 (nom trop long)."},
        {223, "itineraire.rdn : Erreur E/S 223 (fichier trop gros)."},
        {1117, "itineraire.rdn : Erreur E/S 1117 (erreur du périphérique)."},
        {1465, "itineraire.rdn : Fichier GPX mal formé."},
        {1920, "itineraire.rdn : Ce n'est pas un fichier."},
        {14013, "itineraire.rdn : Fichier GPX : encodage non pris en charge."},
        // A number from nowhere keeps the window's message.
        {999, "itineraire.rdn : Erreur E/S 999."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(message_cli("itineraire.rdn", c.numero), c.message);
    }
    // Every number the program knows is in the table above, and nothing else.
    std::size_t connus = 0;
    for (const explication_erreur& e : explications_erreur()) {
        SCOPED_TRACE(e.numero);
        EXPECT_TRUE(std::any_of(std::begin(cas), std::end(cas),
                                [&](const auto& c) { return c.numero == e.numero; }));
        ++connus;
    }
    EXPECT_EQ(connus, std::size(cas) - 1);
    // A GPX document's failure tells its line.
    EXPECT_EQ(message_cli("trace.gpx", erreur_es(erreur_gpx_mal_forme, 12)),
              "trace.gpx : Fichier GPX mal formé (ligne 12).");
    // A failure's precision stands where the explanation would: the encoding refused, the
    // memory a document may take.
    EXPECT_EQ(message_cli("trace.gpx", erreur_es(erreur_encodage_inconnu, "Shift_JIS")),
              "trace.gpx : Fichier GPX : encodage non pris en charge (Shift_JIS).");
    EXPECT_EQ(message_cli("trace.gpx", erreur_es(erreur_memoire,
                                                 "fichier GPX trop gros pour la mémoire permise")),
              "trace.gpx : Erreur E/S 8 (fichier GPX trop gros pour la mémoire permise).");
}

// The window's box says the same on its second line.
TEST(message_cli, precision_dans_la_boite_de_la_fenetre) {
    EXPECT_EQ(explication_fichier("trace.gpx", erreur_encodage_inconnu, "Shift_JIS"),
              "trace.gpx : fichier GPX : encodage non pris en charge (Shift_JIS)");
    EXPECT_EQ(explication(erreur_memoire, "fichier GPX trop gros pour la mémoire permise"),
              "fichier GPX trop gros pour la mémoire permise");
    EXPECT_EQ(explication(erreur_memoire), "mémoire insuffisante");
}

// Whichever operation fails, the message names the file it was about: the track or the itinéraire.
TEST(message_cli, nomme_le_fichier_de_l_operation) {
    using operation = operations_defaillantes::operation;
    // `rang` says which call of the operation fails, counted from 1. It matters for closing, where
    // the first call is for the track and the second for the itinéraire: the row with rank 2 and
    // number 1117 must name trace.rdn.
    const struct {
        const char* titre;
        operation quoi;
        int rang;
        int numero;
        bool itineraire;  // else the track
    } cas[] = {
        {"ouverture de l'entrée", operation::ouverture, 1, 2, false},
        {"création de la sortie", operation::creation, 1, 5, true},
        {"lecture", operation::lecture, 1, 1117, false},
        {"vérification de l'entrée", operation::verification, 1, 32, false},
        {"écriture", operation::ecriture, 1, 112, true},
        {"mise en place de la sortie", operation::validation, 1, 223, true},
        {"fermeture de l'entrée", operation::fermeture, 1, 31, false},
        {"fermeture de la sortie", operation::fermeture, 2, 1117, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.titre);
        dossier_temporaire dossier;
        // The output folder must be there, or the batch would stop on the missing folder and not
        // reach the operation under test.
        std::filesystem::create_directory(dossier / "itineraires");
        ecrire_fichier(dossier / "trace.txt", trace_de(1).trace);
        operations_defaillantes operations;
        // The failure is set before the batch runs, on a new object for each row, so nothing set
        // for one row reaches the next.
        operations.faire_echouer(c.quoi, c.rang, c.numero);
        std::ostringstream erreurs;
        const std::string fichiers[] = {dossier / "trace.txt"};

        cli::convertir_lot(dossier / "itineraires", fichiers, erreurs, false, operations);

        const std::string nom =
            c.itineraire ? dossier / "itineraires/trace.rdn" : dossier / "trace.txt";
        // The expected line is built with message_cli itself, whose wording the test above
        // settles. What is checked here is the file's name, the number passed on unchanged, and
        // that a failure, even at the last closing, leaves the track uncounted.
        EXPECT_EQ(erreurs.str(), message_cli(nom, c.numero) + "\nFichiers convertis : 0 sur 1.\n");
    }
}

}  // namespace
}  // namespace trelvix::essais
