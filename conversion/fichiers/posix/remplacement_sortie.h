#pragma once

#include <sys/stat.h>
#include <optional>
#include <string>

#include "conversion/fichiers/posix/descripteur.h"
#include "conversion/fichiers/posix/lieu_sortie.h"

namespace trelvix {

// A new itinéraire file written in the folder of the file it replaces, which takes that file's
// place only once it is complete and on the device. Until then the file at the path stays
// as it was; given up (closed or destroyed before valider()), the new file leaves nothing
// behind.
//
// The new file has no name where the file system allows it (O_TMPFILE), else a hidden one
// that records its maker (noms_provisoires.h) and that a SIGINT, SIGTERM or SIGHUP also
// removes (signaux_nom_provisoire.h).
class remplacement_sortie {
  public:
    using emplacement = emplacement_sortie;

    struct reglages {
        bool fichier_sans_nom = true;  // false: always a hidden name (tests)
        bool synchroniser = true;      // false: no fdatasync/fsync (benchmark only)
        // Tests only: called between the new file's naming and its rename.
        void (*entre_nom_et_renommage)() = nullptr;
    };

    // `existant` is the file at `ou` now, whose permission bits (and owner, for root) the new
    // one takes, or null. When `existant_cree` it was made empty by this run (the target of a
    // link to nothing), and is removed again if the run gives up. `entree` is the open input
    // (or -1): the file at `ou` is checked again not to be it just before the new one takes
    // its place. `chemin` is the name as given, for error numbers.
    remplacement_sortie(emplacement ou, const struct stat* existant, bool existant_cree, int entree,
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
    void verifier_pas_l_entree();
    void effacer_existant_cree();

    std::string chemin_;
    std::string nom_final_;
    reglages reglages_;
    descripteur dossier_;
    bool dossier_synchronisable_ = true;
    descripteur fichier_;
    std::string nom_provisoire_;  // a name of the new file in the folder, until renamed
    int entree_;
    bool existant_cree_ = false;  // an empty file made by this run is at the name, until renamed
    dev_t appareil_cree_ = 0;
    ino_t numero_cree_ = 0;
};

}  // namespace trelvix
