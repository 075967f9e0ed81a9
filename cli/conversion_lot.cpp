#include "conversion_lot.h"

#include "codes_sortie.h"
#include "convertir.h"
#include "dossier_existant.h"
#include "erreur_es.h"
#include "messages.h"
#include "nom_sortie.h"
#include "operations_posix.h"
#include "reservation_noms.h"

namespace trelvix::cli {

namespace {

// Converts one file of the batch; reports its failure and returns false when it fails.
bool convertir_fichier(const std::string& entree, const std::string& sortie,
                       operations_fichiers& operations, std::ostream& erreurs) {
    etat_selection selection{
        .chemin_PCX5 = entree, .choisi_PCX5 = true, .chemin_IGN = sortie, .choisi_IGN = true};
    try {
        // Each file's "Conversion terminée" would only repeat itself: the count says it.
        convertir(
            selection, [](std::string_view) {}, operations);
    } catch (const erreur_es& erreur) {
        erreurs << entree << " : " << message_erreur(erreur.numero()) << '\n';
        return false;
    }
    return true;
}

void afficher_bilan(std::size_t reussis, std::size_t total, std::ostream& erreurs) {
    erreurs << "Fichiers convertis : " << reussis << " sur " << total << ".\n";
}

}  // namespace

int convertir_lot(std::string_view dossier, std::span<const std::string> fichiers,
                  std::ostream& erreurs, bool progression) {
    // Said once, before any track is read, rather than once per track.
    if (!dossier_existant(std::string(dossier))) {
        erreurs << "Dossier introuvable : " << dossier << ".\n";
        return code_echec;
    }
    operations_fichiers& operations = operations_posix();
    reservation_noms reservations;
    std::size_t reussis = 0;
    for (std::size_t k = 0; k < fichiers.size(); ++k) {
        const std::string& entree = fichiers[k];
        if (progression)
            erreurs << '[' << k + 1 << '/' << fichiers.size() << "] " << entree << '\n';
        std::string sortie = chemin_dans_dossier(dossier, nom_sortie(entree));
        if (const std::string* premier = reservations.reserver(sortie, entree)) {
            erreurs << entree << " : non converti, sa sortie " << sortie << " est déjà celle de "
                    << *premier << ".\n";
            continue;
        }
        if (convertir_fichier(entree, sortie, operations, erreurs)) ++reussis;
    }
    afficher_bilan(reussis, fichiers.size(), erreurs);
    return reussis == fichiers.size() ? code_reussite : code_echec;
}

}  // namespace trelvix::cli
