#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "conversion/fichiers/operations_fichiers.h"

namespace trelvix::fuzz {

// The file layer in memory: the input is read from a byte buffer, the output goes to a
// string, which can be read back, written at any place and cut short as a new regular file
// can. Reads can be capped so block ends fall anywhere. Counts how often each handle
// is closed.
class operations_memoire : public operations_fichiers {
  public:
    static constexpr poignee poignee_entree = 3;
    static constexpr poignee poignee_sortie = 4;

    operations_memoire(std::string_view entree, std::size_t taille_lecture_max)
        : entree_(entree), taille_lecture_max_(taille_lecture_max) {}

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

    const std::string& sortie() const { return sortie_; }
    // Whether the output was put in place, every byte written before.
    bool validee() const { return validee_; }
    // How often `fichier` was closed; -1 when it was never opened.
    int fermetures(poignee fichier) const;

  private:
    // Stops the run when `sortie` is not the output, still open and not yet put in place.
    void exiger_sortie_ouverte(poignee sortie);

    std::string_view entree_;
    std::size_t taille_lecture_max_;
    std::size_t lu_ = 0;
    std::string sortie_;
    bool validee_ = false;
    std::size_t fin_ecrite_ = 0;  // where ecrire() goes on, as a file's offset
    std::map<poignee, int> fermetures_;
};

}  // namespace trelvix::fuzz
