#pragma once

#include <sys/stat.h>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "conversion/fichiers/operations_fichiers.h"
#include "conversion/fichiers/posix/descripteur.h"
#include "conversion/fichiers/posix/remplacement_sortie.h"

namespace trelvix {

// The file operations over POSIX. A regular output is replaced whole (remplacement_sortie);
// any other output (a FIFO, a character device) is written directly. Only regular files are
// read as tracks (operations_flux_standard also reads pipes and devices).
class operations_posix_impl : public operations_fichiers {
  public:
    using reglages = remplacement_sortie::reglages;

    operations_posix_impl() = default;
    // Other settings: for tests and the benchmark only; the program uses the defaults.
    explicit operations_posix_impl(reglages choisis) : reglages_(choisis) {}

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

  protected:
    // Keeps what an input is like when opened, for verifier_entree().
    poignee retenir_entree(poignee entree);
    // Opens a track; with `fichiers_seuls`, a regular file only (anything else is refused at
    // once, without waiting), else also a named pipe or a device, read as it comes.
    poignee ouvrir_entree(const std::string& chemin, bool fichiers_seuls);

  private:
    // What is kept of a file open here: an input's details as it was opened, or the new file
    // that replaces an output, with the file it replaces open for reading (none for a new
    // file). An output written directly has no entry.
    struct fichier_ouvert {
        struct stat infos {};
        std::unique_ptr<remplacement_sortie> remplacement;
        descripteur existant;
    };

    // The details of the regular file open here as the input `entree`; null for anything else.
    const struct stat* entree_reguliere(poignee entree) const;
    // The new file replacing the output `sortie`; null for anything else.
    remplacement_sortie* remplacement_de(poignee sortie) const;
    poignee remplacer(emplacement_sortie ou, const struct stat* existant, bool existant_cree,
                      descripteur existant_lu, poignee entree, const std::string& chemin);

    void balayer_une_fois(int dossier);

    reglages reglages_;
    std::set<std::pair<dev_t, ino_t>> dossiers_balayes_;
    std::map<poignee, fichier_ouvert> fichiers_;
};

// The real operations over POSIX, with the program's settings: operations_systeme() on Linux.
operations_fichiers& operations_posix();

}  // namespace trelvix
