#include "tests/robustesse/conversion_defaillante.h"

#include <gtest/gtest.h>

#include <set>

#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/fichier_sortie.h"
#include "conversion/messages.h"

namespace trelvix::essais {

using operation = operations_defaillantes::operation;

resultat_conversion convertir_avec(operations_defaillantes& operations,
                                   const dossier_temporaire& dossier) {
    etat_selection selection{dossier / "piste.txt", true, dossier / "itineraire.rdn", true};
    // The earlier status stands until the callback replaces it, so finding it afterwards shows
    // that no status was sent.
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
        // Only this error type becomes a result; another exception goes on to the caller.
        resultat.numero = erreur.numero();
    }
    return resultat;
}

std::string itineraire_sans_echec(const std::string& piste) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "piste.txt", piste);
    operations_defaillantes operations;
    operations.limiter_lectures(taille_lecture);
    EXPECT_FALSE(convertir_avec(operations, dossier).numero);
    // One read more than those that bring data, for the one that finds the end.
    EXPECT_EQ(operations.appels(operation::lecture), lectures_de_donnees + 1);
    EXPECT_EQ(operations.appels(operation::ecriture), ecritures);
    EXPECT_EQ(operations.appels(operation::validation), 1);
    std::string itineraire = lire_fichier(dossier / "itineraire.rdn");
    // Over three buffers of output, so writing happens during the conversion and not just at its
    // end.
    EXPECT_GT(itineraire.size(), 3 * fichier_sortie::taille_tampon);
    return itineraire;
}

resultat_conversion essayer_echec(operations_defaillantes& operations, const echec_essaye& echec,
                                  const std::string& piste, const std::string& itineraire,
                                  bool itineraire_avant) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "piste.txt", piste);
    if (itineraire_avant) ecrire_fichier(dossier / "itineraire.rdn", itineraire_precedent);
    // Taken before the run, so that a leftover temporary file or a new itinerary shows up as a
    // difference in names.
    const std::set<std::string> noms_avant = dossier.noms();
    operations.limiter_lectures(taille_lecture);
    operations.faire_echouer(echec.quoi, echec.rang, echec.numero);

    resultat_conversion resultat = convertir_avec(operations, dossier);

    EXPECT_EQ(resultat.numero, echec.numero);
    EXPECT_EQ(operations.poignees_ouvertes(), 0);
    EXPECT_EQ(operations.fermetures_en_trop(), 0);
    EXPECT_EQ(lire_fichier(dossier / "piste.txt"), piste);
    // Here the error is still reported, although the complete itinerary is in place and the final
    // status was shown once.
    if (echec.itineraire_en_place) {
        EXPECT_EQ(resultat.statut, statut_termine);
        EXPECT_EQ(resultat.statuts_montres, 1);
        EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire);
        EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "piste.txt"}));
        return resultat;
    }
    EXPECT_EQ(resultat.statut, statut_precedent);
    EXPECT_EQ(resultat.statuts_montres, 0);
    EXPECT_EQ(dossier.noms(), noms_avant);
    // Equal names would not reveal an old itinerary that was emptied or partly overwritten, so its
    // content is compared too.
    if (itineraire_avant) {
        EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_precedent);
    }
    return resultat;
}

}  // namespace trelvix::essais
