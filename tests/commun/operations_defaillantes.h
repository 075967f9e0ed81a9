#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#ifdef _WIN32
#include "conversion/fichiers/windows/operations.h"
#else
#include "conversion/fichiers/posix/operations.h"
#endif

namespace trelvix::essais {

// The real file operations, except that the n-th call of one kind fails with a chosen
// number. Also caps the size of each read, so tests decide where blocks end, runs a chosen
// action after a chosen read, and counts how often each handle is closed.
class operations_defaillantes : public operations_fichiers {
  public:
    enum class operation {
        aucune,
        ouverture,
        creation,
        lecture,
        verification,
        ecriture,
        validation,
        fermeture,
        taille,
        lecture_placee,
        ecriture_placee,
        troncature,
        lecture_remplace  // a read of the file the itinéraire replaces, to examine it
    };

    operations_defaillantes() = default;
#ifndef _WIN32
    explicit operations_defaillantes(operations_posix_impl::reglages reglages)
        : reelles_(reglages) {}
#endif

    // Makes the `rang`-th call (from 1) of `quoi` fail with erreur_es(numero).
    void faire_echouer(operation quoi, int rang, int numero);
    void limiter_lectures(std::size_t taille) {
        taille_lecture_max_ = taille;
    }
    // Runs `action` right after the `rang`-th read (from 1).
    void apres_lecture(int rang, std::function<void()> action);

    poignee ouvrir_lecture(const std::string& chemin) override;
    poignee creer_ecriture(const std::string& chemin, poignee entree) override;
    std::size_t lire(poignee fichier, char* tampon, std::size_t taille) override;
    void verifier_entree(poignee entree) override;
    void ecrire(poignee fichier, const char* donnees, std::size_t taille) override;
    std::optional<std::uint64_t> taille_entree(poignee entree) override;
    bool repositionnable(poignee sortie) override;
    std::size_t lire_a(poignee sortie, char* tampon, std::size_t taille,
                       std::uint64_t position) override;
    void ecrire_a(poignee sortie, const char* donnees, std::size_t taille,
                  std::uint64_t position) override;
    void tronquer(poignee sortie, std::uint64_t taille) override;
    void verifier_remplace(poignee sortie, const examen_remplace& remplacable) override;
    void valider(poignee sortie) override;
    void fermer(poignee fichier) override;
    std::optional<identite_fichier> identifier(const std::string& chemin) override;

    int appels(operation quoi) const;
    // Handles opened and not closed yet; handles closed more than once.
    int poignees_ouvertes() const;
    int fermetures_en_trop() const;

  private:
    void compter(operation quoi);
    poignee retenir(poignee fichier);

#ifdef _WIN32
    operations_windows_impl reelles_;
#else
    operations_posix_impl reelles_;
#endif
    operation echec_ = operation::aucune;
    int rang_ = 0;
    int numero_ = 0;
    std::size_t taille_lecture_max_ = 0;
    int rang_action_ = 0;
    std::function<void()> action_;
    std::map<operation, int> appels_;
    std::map<poignee, int> fermetures_;
};

}  // namespace trelvix::essais
