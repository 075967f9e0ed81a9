#pragma once

#include <map>
#include <string>

#include "fichiers/operations_fichiers.h"

namespace trelvix::cli {

// The file operations of a run, handed on to `operations`, noting which file a failing one
// was about, so that the message names it: the track or the route.
class fichier_en_cause : public operations_fichiers {
  public:
    // `entree` is the track, named when a failure concerns no file (a lack of memory).
    fichier_en_cause(operations_fichiers& operations, const std::string& entree);

    // The printable name of the file of the run's failure: "entrée standard" or "sortie
    // standard" for "-", control bytes shown as \xHH.
    const std::string& nom() const { return nom_en_cause_; }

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
    void valider(poignee sortie) override;
    void fermer(poignee fichier) override;
    std::optional<identite_fichier> identifier(const std::string& chemin) override;

  private:
    // Runs `operation`; when it throws first, `nom` becomes the file in cause.
    template <typename Operation>
    auto suivre(const std::string& nom, Operation&& operation);
    const std::string& nom_de(poignee fichier) const;

    operations_fichiers& operations_;
    std::string nom_en_cause_;
    bool echec_ = false;
    std::map<poignee, std::string> noms_;
};

}  // namespace trelvix::cli
