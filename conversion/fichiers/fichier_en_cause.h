#pragma once

#include <map>
#include <string>

#include "conversion/fichiers/operations_fichiers.h"

namespace trelvix {

// The file operations of a run, handed on to `operations`, noting which file a failing one
// was about: the track or the itinéraire. The failure goes on its way with that file's path
// (erreur_es::fichier), so that whoever shows it can name the file.
class fichier_en_cause : public operations_fichiers {
  public:
    // `trace` is the track's path, in cause when a failure concerns no file (a lack of memory).
    fichier_en_cause(operations_fichiers& operations, const std::string& trace);

    // The path of the file of the run's first failure, as given, and whether it is the track.
    const std::string& chemin() const { return chemin_en_cause_; }
    bool est_la_trace() const { return trace_en_cause_; }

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

  private:
    struct fichier_suivi {
        std::string chemin;
        bool trace;
    };

    // Runs `operation`; when it throws first, `fichier` becomes the file in cause.
    template <typename Operation>
    auto suivre(const fichier_suivi& fichier, Operation&& operation);
    fichier_suivi suivi(poignee fichier) const;

    operations_fichiers& operations_;
    std::string chemin_en_cause_;
    bool trace_en_cause_ = true;
    bool echec_ = false;
    std::map<poignee, fichier_suivi> suivis_;
};

}  // namespace trelvix
