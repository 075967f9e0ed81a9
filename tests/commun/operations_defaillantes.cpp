#include "tests/commun/operations_defaillantes.h"

#include "conversion/erreurs/erreur_es.h"

namespace trelvix::essais {

// Ranks start at 1 and count from the object's creation, not from this call: after three reads,
// asking for the second to fail has no effect. Just that one call fails, and a later request
// replaces this one.
void operations_defaillantes::faire_echouer(operation quoi, int rang, int numero) {
    echec_ = quoi;
    rang_ = rang;
    numero_ = numero;
}

// The rank counts calls to `lire` alone; `lire_a` has its own counter.
void operations_defaillantes::apres_lecture(int rang, std::function<void()> action) {
    rang_action_ = rang;
    action_ = std::move(action);
}

void operations_defaillantes::compter(operation quoi) {
    // A kind not seen before starts at 0 in the map, so its first call has rank 1. The failing
    // call is counted too.
    int rang = ++appels_[quoi];
    if (quoi == echec_ && rang == rang_) throw erreur_es(numero_);
}

operations_fichiers::poignee operations_defaillantes::retenir(poignee fichier) {
    // The system may give a closed handle's value to the next file. Starting again at 0 marks it
    // open, and its normal close is not taken for a second one.
    fermetures_[fichier] = 0;
    return fichier;
}

operations_fichiers::poignee operations_defaillantes::ouvrir_lecture(const std::string& chemin) {
    compter(operation::ouverture);
    // If the count or the real opening throws, `retenir` is not reached, so a failed opening
    // leaves no handle to close.
    return retenir(reelles_.ouvrir_lecture(chemin));
}

operations_fichiers::poignee operations_defaillantes::creer_ecriture(const std::string& chemin,
                                                                     poignee entree) {
    compter(operation::creation);
    return retenir(reelles_.creer_ecriture(chemin, entree));
}

std::size_t operations_defaillantes::lire(poignee fichier, char* tampon, std::size_t taille) {
    compter(operation::lecture);
    // Forces short reads, so the code under test has to loop: with a limit of 3, a request for 10
    // bytes becomes one for 3. A limit of 0 means none.
    if (taille_lecture_max_ && taille > taille_lecture_max_) taille = taille_lecture_max_;
    std::size_t lu = reelles_.lire(fichier, tampon, taille);
    // Runs after the real read but before the caller gets the data, so a test can change the file
    // between two reads. A read that throws does not reach it.
    if (action_ && appels(operation::lecture) == rang_action_) action_();
    return lu;
}

void operations_defaillantes::verifier_entree(poignee entree) {
    compter(operation::verification);
    reelles_.verifier_entree(entree);
}

void operations_defaillantes::ecrire(poignee fichier, const char* donnees, std::size_t taille) {
    compter(operation::ecriture);
    reelles_.ecrire(fichier, donnees, taille);
}

std::optional<std::uint64_t> operations_defaillantes::taille_entree(poignee entree) {
    compter(operation::taille);
    return reelles_.taille_entree(entree);
}

// Neither counted nor able to fail on request, like `identifier` below.
bool operations_defaillantes::repositionnable(poignee sortie) {
    return reelles_.repositionnable(sortie);
}

std::size_t operations_defaillantes::lire_a(poignee sortie, char* tampon, std::size_t taille,
                                            std::uint64_t position) {
    compter(operation::lecture_placee);
    if (taille_lecture_max_ && taille > taille_lecture_max_) taille = taille_lecture_max_;
    return reelles_.lire_a(sortie, tampon, taille, position);
}

void operations_defaillantes::ecrire_a(poignee sortie, const char* donnees, std::size_t taille,
                                       std::uint64_t position) {
    compter(operation::ecriture_placee);
    reelles_.ecrire_a(sortie, donnees, taille, position);
}

void operations_defaillantes::tronquer(poignee sortie, std::uint64_t taille) {
    compter(operation::troncature);
    reelles_.tronquer(sortie, taille);
}

void operations_defaillantes::verifier_remplace(poignee sortie,
                                                const examen_remplace& remplacable) {
    reelles_.verifier_remplace(sortie, [&](const lecteur_remplace& lire) {
        return remplacable([&](char* tampon, std::size_t taille, std::uint64_t position) {
            compter(operation::lecture_remplace);
            if (taille_lecture_max_ && taille > taille_lecture_max_) taille = taille_lecture_max_;
            return lire(tampon, taille, position);
        });
    });
}

void operations_defaillantes::valider(poignee sortie) {
    compter(operation::validation);
    reelles_.valider(sortie);
}

std::optional<identite_fichier> operations_defaillantes::identifier(const std::string& chemin) {
    return reelles_.identifier(chemin);
}

void operations_defaillantes::fermer(poignee fichier) {
    // Noted before anything can throw, so a handle whose close reports a failure does not show up
    // as still open.
    ++fermetures_[fichier];
    // The handle is released even when the close reports a failure, as with POSIX close.
    reelles_.fermer(fichier);
    compter(operation::fermeture);
}

int operations_defaillantes::appels(operation quoi) const {
    // find rather than [], which would insert an entry and is not allowed on a const map.
    auto trouve = appels_.find(quoi);
    return trouve == appels_.end() ? 0 : trouve->second;
}

int operations_defaillantes::poignees_ouvertes() const {
    int ouvertes = 0;
    for (auto& [fichier, fois] : fermetures_) ouvertes += fois == 0;
    return ouvertes;
}

int operations_defaillantes::fermetures_en_trop() const {
    int en_trop = 0;
    for (auto& [fichier, fois] : fermetures_) en_trop += fois > 1 ? fois - 1 : 0;
    return en_trop;
}

}  // namespace trelvix::essais
