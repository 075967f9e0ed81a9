// What another user or a stale mount could make a run do: a link planted in a shared sticky
// folder while the run opens its output, and a FUSE mount whose attribute cache still shows
// an older size of the track.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/posix/operations.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/execution_programme.h"
#include "tests/robustesse/piste_generee.h"

namespace trelvix::essais {
namespace {

void sans_statut(std::string_view) {}

// 0 for success, else the failure's number.
int numero_de(const std::string& entree, const std::string& sortie) {
    try {
        convertir({entree, true, sortie, true}, sans_statut);
    } catch (const erreur_es& erreur) {
        return erreur.numero();
    }
    return 0;
}

// A kernel setting under /proc/sys set for the object's lifetime, then put back.
class reglage_noyau {
  public:
    reglage_noyau(std::string chemin, const std::string& valeur) : chemin_(std::move(chemin)) {
        std::ifstream lu(chemin_);
        if (!(lu >> avant_)) return;
        std::ofstream ecrit(chemin_);
        ecrit << valeur;
        ecrit.close();
        change_ = static_cast<bool>(ecrit);
    }
    ~reglage_noyau() {
        if (!change_) return;
        std::ofstream ecrit(chemin_);
        ecrit << avant_;
    }
    reglage_noyau(const reglage_noyau&) = delete;
    reglage_noyau& operator=(const reglage_noyau&) = delete;
    std::string valeur() const {
        std::ifstream lu(chemin_);
        std::string actuelle;
        lu >> actuelle;
        return actuelle;
    }

  private:
    std::string chemin_;
    std::string avant_;
    bool change_ = false;
};

// A process of another user that plants, again and again, a link at `lien` to `cible`, and
// removes it: the attacker of a shared folder. Stopped when the object goes.
class poseur_de_liens {
  public:
    poseur_de_liens(uid_t utilisateur, gid_t groupe, const std::string& lien,
                    const std::string& cible, int absences) {
        pid_ = executer_dans_un_enfant([&] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(groupe) != 0 || ::setuid(utilisateur) != 0)
                return 1;
            // The link is made slowly and removed fast: left absent a while after each
            // removal, it is as often there as not, and often comes between two steps of a run.
            struct stat infos {};
            for (;;) {
                ::symlink(cible.c_str(), lien.c_str());
                ::unlink(lien.c_str());
                for (int attente = 0; attente < absences; ++attente) ::lstat(lien.c_str(), &infos);
            }
        });
    }
    ~poseur_de_liens() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        attendre_fin(pid_);
    }
    poseur_de_liens(const poseur_de_liens&) = delete;
    poseur_de_liens& operator=(const poseur_de_liens&) = delete;
    bool lance() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
};

struct etat_fichier {
    std::string contenu;
    mode_t mode = 0;
    ino_t numero = 0;
    bool operator==(const etat_fichier&) const = default;
};

etat_fichier etat_de(const std::string& chemin) {
    struct stat infos {};
    ::lstat(chemin.c_str(), &infos);
    return {lire_fichier(chemin), infos.st_mode, infos.st_ino};
}

// Another user plants links in a shared sticky folder (as /tmp) to a file only root may
// read, while root converts a track to an itinéraire in that folder, 5,000 times. The kernel's
// protection of such folders (fs.protected_symlinks, set to 1 as Debian does) must decide:
// each run either writes its own itinéraire or says "Accès au fichier refusé." (5); the root-only
// file never changes.
TEST(lien_plante, jamais_suivi_dans_un_dossier_partage) {
    if (::geteuid() != 0) GTEST_SKIP() << "il faut root pour prendre l'identité d'un autre";
    const passwd* autre = ::getpwnam("nobody");
    if (!autre) GTEST_SKIP() << "pas d'utilisateur nobody";
    reglage_noyau protection("/proc/sys/fs/protected_symlinks", "1");
    if (protection.valeur() != "1") GTEST_SKIP() << "fs.protected_symlinks ne peut valoir 1 ici";

    dossier_temporaire dossier;
    ::chmod(dossier.chemin().c_str(), 0755);
    const std::string partage = dossier / "partage";
    std::filesystem::create_directory(partage);
    ::chmod(partage.c_str(), 01777);
    const std::string secret = dossier / "secret";
    ecrire_fichier(secret, "à root seul\n");
    ::chmod(secret.c_str(), 0600);
    const etat_fichier secret_avant = etat_de(secret);
    ecrire_fichier(dossier / "piste.txt", piste_de_points(20));
    const std::string itineraire = partage + "/itineraire.rdn";

    poseur_de_liens attaquant(autre->pw_uid, autre->pw_gid, itineraire, secret, 4);
    ASSERT_TRUE(attaquant.lance());
    int refus = 0, reussites = 0;
    for (int essai = 0; essai < 5000; ++essai) {
        int numero = numero_de(dossier / "piste.txt", itineraire);
        ASSERT_TRUE(numero == 0 || numero == 5) << "essai " << essai << " : " << numero;
        ASSERT_EQ(etat_de(secret), secret_avant) << "essai " << essai;
        if (numero == 5) {
            ++refus;
            continue;
        }
        ++reussites;
        // The run's own itinéraire, a file of root's that the other user may not remove: taken
        // away so that the race goes on.
        struct stat infos {};
        ASSERT_EQ(::lstat(itineraire.c_str(), &infos), 0);
        ASSERT_TRUE(S_ISREG(infos.st_mode));
        EXPECT_TRUE(lire_fichier(itineraire).ends_with("</RANDONNEE>\r\n"));
        ::unlink(itineraire.c_str());
    }
    std::cout << reussites << " itinéraires écrits, " << refus << " refus\n";
    EXPECT_EQ(etat_de(secret), secret_avant);
}

// A FUSE view of a folder (bindfs) for the object's lifetime, where FUSE may be mounted.
class vue_fuse {
  public:
    vue_fuse(const std::string& source, const std::string& point) : point_(point) {
        std::filesystem::create_directory(point_);
        lancement comment;
        comment.arguments = {source, point_};
        try {
            monte_ = executer("bindfs", comment).code == 0;
        } catch (const std::exception&) {
            monte_ = false;
        }
    }
    ~vue_fuse() {
        if (monte_) ::umount2(point_.c_str(), MNT_DETACH);
    }
    vue_fuse(const vue_fuse&) = delete;
    vue_fuse& operator=(const vue_fuse&) = delete;
    bool monte() const { return monte_; }

  private:
    std::string point_;
    bool monte_ = false;
};

// The track seen through bindfs, whose attributes stay cached a second: a line is added to
// the track, then at once the track is converted to its own name in the FUSE view, which
// still shows the old size. Refused with 32, the track intact; another file of the view is
// written as usual.
TEST(cache_d_attributs, meme_piste_par_fuse_refusee) {
    if (::access("/dev/fuse", R_OK | W_OK) != 0) GTEST_SKIP() << "pas de FUSE ici";
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier / "source");
    const std::string piste = dossier / "source/piste.txt";
    ecrire_fichier(piste, piste_de_points(30));
    vue_fuse vue(dossier / "source", dossier / "vue");
    // The set-up script installs bindfs: where FUSE is, the view must be there.
    ASSERT_TRUE(vue.monte()) << "bindfs ne peut monter la vue (scripts/installer_dependances.sh)";
    const std::string par_la_vue = dossier / "vue/piste.txt";

    for (int essai = 0; essai < 5; ++essai) {
        SCOPED_TRACE("essai " + std::to_string(essai));
        struct stat vu {};
        ASSERT_EQ(::stat(par_la_vue.c_str(), &vu), 0);  // the view's attributes, cached
        {
            std::ofstream ajout(piste, std::ios::app | std::ios::binary);
            ajout << "T  N45.5000000 E006.5000000 29-JUN-04 14:02:18 00416\r\n";
        }
        const std::string contenu = lire_fichier(piste);
        EXPECT_EQ(numero_de(piste, par_la_vue), 32);
        EXPECT_EQ(lire_fichier(piste), contenu);
    }
    EXPECT_EQ(numero_de(piste, dossier / "vue/itineraire.rdn"), 0);
    EXPECT_TRUE(lire_fichier(dossier / "source/itineraire.rdn").ends_with("</RANDONNEE>\r\n"));
}

}  // namespace
}  // namespace trelvix::essais
