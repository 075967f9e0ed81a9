#include "conversion/fichiers/fichier_en_cause.h"

#include "conversion/erreurs/erreur_es.h"

namespace trelvix {

fichier_en_cause::fichier_en_cause(operations_fichiers& operations, const std::string& trace)
    : operations_(operations), chemin_en_cause_(trace) {}

// The return type is deduced from the body, so this definition must stay above the methods that
// call it. Exceptions other than erreur_es pass through and are not recorded.
template <typename Operation>
auto fichier_en_cause::suivre(const fichier_suivi& fichier, Operation&& operation) {
    try {
        return operation();
    } catch (const erreur_es& erreur) {
        // The first failure stops the run; those of the closes that follow are not reported.
        if (!echec_) {
            chemin_en_cause_ = fichier.chemin;
            trace_en_cause_ = fichier.trace;
        }
        echec_ = true;
        // An error that already names its file goes on unchanged; otherwise a copy with the path
        // replaces it.
        if (!erreur.fichier().empty()) throw;
        throw erreur_es(erreur, fichier.chemin);
    }
}

// Returns a copy, which stays valid once fermer() has erased the entry. A handle that is not in
// the map gets the path now held as the one at fault: the track's, until a failure changes it.
fichier_en_cause::fichier_suivi fichier_en_cause::suivi(poignee fichier) const {
    const auto trouve = suivis_.find(fichier);
    return trouve != suivis_.end() ? trouve->second
                                   : fichier_suivi{chemin_en_cause_, trace_en_cause_};
}

operations_fichiers::poignee fichier_en_cause::ouvrir_lecture(const std::string& chemin) {
    const fichier_suivi fichier{chemin, true};
    const poignee ouverte = suivre(fichier, [&] { return operations_.ouvrir_lecture(chemin); });
    // Reached only when the opening succeeded, so a failed one leaves no entry; suivre() had its
    // path from the local record.
    suivis_[ouverte] = fichier;
    return ouverte;
}

operations_fichiers::poignee fichier_en_cause::creer_ecriture(const std::string& chemin,
                                                              poignee entree) {
    const fichier_suivi fichier{chemin, false};
    const poignee creee =
        suivre(fichier, [&] { return operations_.creer_ecriture(chemin, entree); });
    suivis_[creee] = fichier;
    return creee;
}

std::size_t fichier_en_cause::lire(poignee fichier, char* tampon, std::size_t taille) {
    return suivre(suivi(fichier), [&] { return operations_.lire(fichier, tampon, taille); });
}

void fichier_en_cause::verifier_entree(poignee entree) {
    suivre(suivi(entree), [&] { operations_.verifier_entree(entree); });
}

void fichier_en_cause::ecrire(poignee fichier, const char* donnees, std::size_t taille) {
    suivre(suivi(fichier), [&] { operations_.ecrire(fichier, donnees, taille); });
}

std::optional<std::uint64_t> fichier_en_cause::taille_entree(poignee entree) {
    return suivre(suivi(entree), [&] { return operations_.taille_entree(entree); });
}

bool fichier_en_cause::repositionnable(poignee sortie) {
    return suivre(suivi(sortie), [&] { return operations_.repositionnable(sortie); });
}

std::size_t fichier_en_cause::lire_a(poignee sortie, char* tampon, std::size_t taille,
                                     std::uint64_t position) {
    return suivre(suivi(sortie),
                  [&] { return operations_.lire_a(sortie, tampon, taille, position); });
}

void fichier_en_cause::ecrire_a(poignee sortie, const char* donnees, std::size_t taille,
                                std::uint64_t position) {
    suivre(suivi(sortie), [&] { operations_.ecrire_a(sortie, donnees, taille, position); });
}

void fichier_en_cause::tronquer(poignee sortie, std::uint64_t taille) {
    suivre(suivi(sortie), [&] { operations_.tronquer(sortie, taille); });
}

void fichier_en_cause::verifier_remplace(poignee sortie, const examen_remplace& remplacable) {
    suivre(suivi(sortie), [&] { operations_.verifier_remplace(sortie, remplacable); });
}

void fichier_en_cause::valider(poignee sortie) {
    suivre(suivi(sortie), [&] { operations_.valider(sortie); });
}

void fichier_en_cause::fermer(poignee fichier) {
    // The record is taken before the entry is erased, so a failing close can still name its file.
    // The entry is gone even when the close throws.
    const fichier_suivi suivi_ferme = suivi(fichier);
    suivis_.erase(fichier);
    suivre(suivi_ferme, [&] { operations_.fermer(fichier); });
}

// Does not go through suivre(): a failure here neither gets the path added nor counts as the first
// one.
std::optional<identite_fichier> fichier_en_cause::identifier(const std::string& chemin) {
    return operations_.identifier(chemin);
}

}  // namespace trelvix
