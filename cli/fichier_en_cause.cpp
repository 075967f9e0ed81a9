/*
 * Passes file operations on to another operations_fichiers while remembering the name of the file
 * whose operation failed first. A successful opening records the printable name under the handle;
 * later calls find the name by that handle and run the real operation inside suivre, which notes
 * the name on failure and rethrows. Closing a file forgets its handle, and nom() gives the
 * retained name once the run has failed.
 */
#include "fichier_en_cause.h"

#include "fichiers/erreur_es.h"
#include "fichiers/operations_flux_standard.h"
#include "nom_affichable.h"

namespace trelvix::cli {

namespace {

// The name that stands for a standard stream means output on this side, whereas nom_trace reads it
// as input.
std::string nom_route(const std::string& chemin) {
    return chemin == operations_flux_standard::nom_flux ? "sortie standard"
                                                        : nom_affichable(chemin);
}

}  // namespace

// `operations` is kept by reference and must outlive this object; `entree` is only read here, to
// work out the first name.
fichier_en_cause::fichier_en_cause(operations_fichiers& operations, const std::string& entree)
    : operations_(operations), nom_en_cause_(nom_trace(entree)) {}

// Returns what the operation returns, void included, so each override can wrap its call in one
// line. Exceptions other than erreur_es pass through without changing the name.
template <typename Operation>
auto fichier_en_cause::suivre(const std::string& nom, Operation&& operation) {
    try {
        return operation();
    } catch (const erreur_es&) {
        // The first failure stops the run; those of the closes that follow are not reported.
        if (!echec_) nom_en_cause_ = nom;
        // Stays set for the life of the object: if writing the route fails and closing the track
        // then fails too, the route is still the one named.
        echec_ = true;
        throw;
    }
}

// For an unknown handle this returns nom_en_cause_ itself, so suivre may assign that string to
// itself, which std::string allows.
const std::string& fichier_en_cause::nom_de(poignee fichier) const {
    const auto trouve = noms_.find(fichier);
    return trouve != noms_.end() ? trouve->second : nom_en_cause_;
}

operations_fichiers::poignee fichier_en_cause::ouvrir_lecture(const std::string& chemin) {
    const std::string nom = nom_trace(chemin);
    const poignee fichier = suivre(nom, [&] { return operations_.ouvrir_lecture(chemin); });
    // Reached only when the opening succeeded, so a failed one leaves no entry; its name has
    // already gone to suivre.
    noms_[fichier] = nom;
    return fichier;
}

operations_fichiers::poignee fichier_en_cause::creer_ecriture(const std::string& chemin,
                                                              poignee entree) {
    const std::string nom = nom_route(chemin);
    const poignee fichier = suivre(nom, [&] { return operations_.creer_ecriture(chemin, entree); });
    noms_[fichier] = nom;
    return fichier;
}

std::size_t fichier_en_cause::lire(poignee fichier, char* tampon, std::size_t taille) {
    return suivre(nom_de(fichier), [&] { return operations_.lire(fichier, tampon, taille); });
}

void fichier_en_cause::verifier_entree(poignee entree) {
    suivre(nom_de(entree), [&] { operations_.verifier_entree(entree); });
}

void fichier_en_cause::ecrire(poignee fichier, const char* donnees, std::size_t taille) {
    suivre(nom_de(fichier), [&] { operations_.ecrire(fichier, donnees, taille); });
}

std::optional<std::uint64_t> fichier_en_cause::taille_entree(poignee entree) {
    return suivre(nom_de(entree), [&] { return operations_.taille_entree(entree); });
}

bool fichier_en_cause::repositionnable(poignee sortie) {
    return suivre(nom_de(sortie), [&] { return operations_.repositionnable(sortie); });
}

std::size_t fichier_en_cause::lire_a(poignee sortie, char* tampon, std::size_t taille,
                                     std::uint64_t position) {
    return suivre(nom_de(sortie),
                  [&] { return operations_.lire_a(sortie, tampon, taille, position); });
}

void fichier_en_cause::ecrire_a(poignee sortie, const char* donnees, std::size_t taille,
                                std::uint64_t position) {
    suivre(nom_de(sortie), [&] { operations_.ecrire_a(sortie, donnees, taille, position); });
}

void fichier_en_cause::tronquer(poignee sortie, std::uint64_t taille) {
    suivre(nom_de(sortie), [&] { operations_.tronquer(sortie, taille); });
}

void fichier_en_cause::valider(poignee sortie) {
    suivre(nom_de(sortie), [&] { operations_.valider(sortie); });
}

void fichier_en_cause::fermer(poignee fichier) {
    // A copy, not a reference: the erase below destroys the string that nom_de refers to.
    const std::string nom = nom_de(fichier);
    // Forgotten before the real close, so that even a close that throws leaves no old name for a
    // handle value used again later.
    noms_.erase(fichier);
    suivre(nom, [&] { operations_.fermer(fichier); });
}

std::optional<identite_fichier> fichier_en_cause::identifier(const std::string& chemin) {
    // Does not go through suivre, so a failure here leaves the file in cause unchanged.
    return operations_.identifier(chemin);
}

}  // namespace trelvix::cli
