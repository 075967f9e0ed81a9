#pragma once

#include <sys/stat.h>
#include <string>

#include "fichiers/descripteur.h"

namespace trelvix {

// A new route file written in the folder of the file it replaces, which takes that file's
// place only once it is complete and on the device. Until then the file at the path stays
// as it was; given up (closed or destroyed before valider()), the new file leaves nothing
// behind.
//
// The new file has no name where the file system allows it (O_TMPFILE), else a hidden one
// (".trelvix-XXXXXX") that a SIGINT, SIGTERM or SIGHUP also removes (nom_provisoire.h).
class remplacement_sortie {
  public:
    struct reglages {
        bool fichier_sans_nom = true;  // false: always a hidden name (tests)
        bool synchroniser = true;      // false: no fdatasync/fsync (benchmark only)
    };

    // `cible` is the path the route ends at (links resolved); `existant`, the file there
    // now, whose permission bits (and owner, for root) the new one takes, or null.
    // `chemin` is the name as given, for error numbers.
    remplacement_sortie(const std::string& cible, const struct stat* existant,
                        const std::string& chemin, reglages reglages);
    ~remplacement_sortie();
    remplacement_sortie(const remplacement_sortie&) = delete;
    remplacement_sortie& operator=(const remplacement_sortie&) = delete;

    // The new file, open for reading and writing: what was written can be moved in place.
    int poignee() const { return fichier_.fd(); }
    // Flushes the new file to the device, renames it over the path, syncs the folder.
    void valider();
    // Closes the new file; before valider(), gives it up.
    void fermer();

  private:
    void creer_sans_nom();
    void creer_avec_nom();
    void nommer();
    void donner_droits(const struct stat& existant);
    void synchroniser_dossier();
    void effacer_nom_provisoire();

    std::string chemin_;
    std::string nom_final_;
    reglages reglages_;
    descripteur dossier_;
    bool dossier_synchronisable_ = true;
    descripteur fichier_;
    std::string nom_provisoire_;  // a name of the new file in the folder, until renamed
};

}  // namespace trelvix
