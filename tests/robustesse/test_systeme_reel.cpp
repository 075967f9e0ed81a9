// Failures of the real system: a file that may not grow any more, a full disk, signals, two
// runs at once, another mount of the same file, and many runs in a row.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/posix/descripteur.h"
#include "conversion/fichiers/posix/noms_provisoires.h"
#include "conversion/fichiers/posix/operations.h"
#include "conversion/messages.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/execution_programme.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/robustesse/piste_generee.h"

namespace trelvix::essais {
namespace {

void sans_statut(std::string_view) {}

std::size_t descripteurs_ouverts() {
    return nombre_d_entrees("/proc/self/fd");
}

// What a run ends with: 0 for success, else the failure's number.
int numero_de(const etat_selection& selection) {
    try {
        convertir(selection, sans_statut);
    } catch (const erreur_es& erreur) {
        return erreur.numero();
    }
    return 0;
}

// The file operations of a run, reading a named pipe as the command line does with a single
// track: the tests feed their tracks through one to stop a run in the middle of its reading.
class operations_lisant_les_tubes : public operations_posix_impl {
  public:
    using operations_posix_impl::operations_posix_impl;
    poignee ouvrir_lecture(const std::string& chemin) override {
        return ouvrir_entree(chemin, false);
    }
};

// Runs a conversion in a child process; returns its pid. The child ends with 0 on success,
// with the failure's number (at most 253), or with 254 when a failure followed the status.
pid_t convertir_dans_un_enfant(const etat_selection& selection,
                               operations_posix_impl::reglages reglages = {},
                               rlim_t taille_maximale = RLIM_INFINITY) {
    return executer_dans_un_enfant([&] {
        // SIGXFSZ keeps its default action: the run itself must turn it into EFBIG.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit taille{taille_maximale, taille_maximale};
        ::setrlimit(RLIMIT_FSIZE, &taille);
        operations_lisant_les_tubes operations(reglages);
        bool statut_montre = false;
        int numero = 0;
        try {
            convertir(
                selection, [&](std::string_view) { statut_montre = true; }, operations);
        } catch (const erreur_es& erreur) {
            numero = erreur.numero();
        }
        return numero == 0 ? 0 : statut_montre ? 254 : numero > 253 ? 253 : numero;
    });
}

constexpr std::string_view itineraire_precedent = itineraire_d_avant;

TEST(systeme_reel, arret_a_la_taille_maximale_de_fichier) {
    constexpr rlim_t limite = 100'000;
    dossier_temporaire dossier;
    std::string piste = piste_de_points(12'000);
    ecrire_fichier(dossier / "piste.txt", piste);
    ASSERT_EQ(numero_de({dossier / "piste.txt", true, dossier / "reference.rdn", true}), 0);
    ASSERT_GT(lire_fichier(dossier / "reference.rdn").size(), 2 * limite);
    ::unlink((dossier / "reference.rdn").c_str());

    for (bool sans_nom : {true, false}) {
        SCOPED_TRACE(sans_nom ? "fichier sans nom" : "nom caché");
        ecrire_fichier(dossier / "itineraire.rdn", itineraire_precedent);
        etat_selection selection{dossier / "piste.txt", true, dossier / "itineraire.rdn", true};
        pid_t enfant = convertir_dans_un_enfant(selection, {.fichier_sans_nom = sans_nom}, limite);
        ASSERT_GT(enfant, 0);
        EXPECT_EQ(attendre_fin(enfant), 223);
        EXPECT_EQ(message_erreur(223), "Erreur E/S 223.");
        EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_precedent);
        EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "piste.txt"}));
        EXPECT_EQ(lire_fichier(dossier / "piste.txt"), piste);
    }
}

// A file system mounted at `point` (made if missing) for the object's lifetime: only where
// the test may mount one (as root, outside a container that forbids it).
class montage {
  public:
    montage(const std::string& source, const std::string& point, const char* type,
            unsigned long drapeaux, const std::string& options)
        : point_(point) {
        std::filesystem::create_directory(point_);
        monte_ = ::mount(source.c_str(), point_.c_str(), type, drapeaux,
                         options.empty() ? nullptr : options.c_str()) == 0;
    }
    ~montage() {
        if (monte_) ::umount2(point_.c_str(), MNT_DETACH);
    }
    montage(const montage&) = delete;
    montage& operator=(const montage&) = delete;
    bool monte() const { return monte_; }

  private:
    std::string point_;
    bool monte_;
};

TEST(systeme_reel, disque_plein) {
    dossier_temporaire dossier;
    // A small file system of its own.
    montage petit("tmpfs", dossier / "petit", "tmpfs", 0, "size=256k");
    if (!petit.monte()) GTEST_SKIP() << "pas de montage possible ici";
    std::string piste = piste_de_points(12'000);  // an itinéraire of about 800 KB
    ecrire_fichier(dossier / "piste.txt", piste);
    ecrire_fichier(dossier / "petit/itineraire.rdn", itineraire_precedent);
    for (bool sans_nom : {true, false}) {
        SCOPED_TRACE(sans_nom ? "fichier sans nom" : "nom caché");
        pid_t enfant = convertir_dans_un_enfant(
            {dossier / "piste.txt", true, dossier / "petit/itineraire.rdn", true},
            {.fichier_sans_nom = sans_nom});
        ASSERT_GT(enfant, 0);
        EXPECT_EQ(attendre_fin(enfant), 112);
        EXPECT_EQ(lire_fichier(dossier / "petit/itineraire.rdn"), itineraire_precedent);
        EXPECT_EQ(nombre_d_entrees(dossier / "petit"), 1u);
    }
}

// A FIFO for a child's input, fed by the test as it chooses: the child is then known to be
// in the middle of its reading, with its output prepared.
class entree_par_fifo {
  public:
    entree_par_fifo(const std::string& chemin, std::string contenu)
        : chemin_(chemin), contenu_(std::move(contenu)) {
        if (::mkfifo(chemin_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo");
    }
    entree_par_fifo(const entree_par_fifo&) = delete;
    entree_par_fifo& operator=(const entree_par_fifo&) = delete;

    // Writes up to `jusqu_a` bytes of the content in all; returns once the reader took
    // them, but for what the pipe holds. Opens the FIFO first, waiting for the reader.
    void donner(std::size_t jusqu_a) {
        if (!fd_) fd_ = descripteur(::open(chemin_.c_str(), O_WRONLY | O_CLOEXEC));
        if (!fd_) throw std::runtime_error("ouverture de la FIFO");
        jusqu_a = std::min(jusqu_a, contenu_.size());
        while (donne_ < jusqu_a) {
            ssize_t ecrit = ::write(fd_.fd(), contenu_.data() + donne_, jusqu_a - donne_);
            if (ecrit <= 0) throw std::runtime_error("écriture dans la FIFO");
            donne_ += static_cast<std::size_t>(ecrit);
        }
    }
    void fermer() { fd_ = descripteur(); }
    std::size_t taille() const { return contenu_.size(); }

  private:
    std::string chemin_;
    std::string contenu_;
    descripteur fd_;
    std::size_t donne_ = 0;
};

TEST(systeme_reel, signal_au_milieu_de_la_conversion) {
    std::signal(SIGPIPE, SIG_IGN);
    const std::string piste = piste_de_points(200'000);  // 12.8 MB
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        for (bool sans_nom : {true, false}) {
            SCOPED_TRACE(std::string(strsignal(signal)) +
                         (sans_nom ? ", fichier sans nom" : ", nom caché"));
            dossier_temporaire dossier;
            ecrire_fichier(dossier / "itineraire.rdn", itineraire_precedent);
            entree_par_fifo entree(dossier / "piste.fifo", piste);
            const std::set<std::string> noms_avant = dossier.noms();
            pid_t enfant = convertir_dans_un_enfant(
                {dossier / "piste.fifo", true, dossier / "itineraire.rdn", true},
                {.fichier_sans_nom = sans_nom});
            ASSERT_GT(enfant, 0);
            entree.donner(entree.taille() / 2);
            if (!sans_nom) {
                // The hidden file is there while the track is read.
                std::set<std::string> pendant = dossier.noms();
                EXPECT_EQ(pendant.size(), noms_avant.size() + 1);
            }
            ::kill(enfant, signal);
            entree.fermer();
            EXPECT_EQ(attendre_fin(enfant), 128 + signal);
            EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_precedent);
            EXPECT_EQ(dossier.noms(), noms_avant);
        }
}

// A run killed outright (SIGKILL: no handler runs) between naming its new file and renaming
// it leaves that file behind; the next run writing into the folder removes it, and keeps the
// hidden files it cannot prove abandoned: a live maker's (this process's), one made before
// another boot, one whose name does not say who made it.
TEST(systeme_reel, fichiers_laisses_par_un_arret_brutal_effaces_ensuite) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "piste.txt", piste_de_points(1000));
    ecrire_fichier(dossier / "itineraire.rdn", itineraire_precedent);
    const etat_selection selection{dossier / "piste.txt", true, dossier / "itineraire.rdn", true};
    std::set<std::string> vus;
    for (bool sans_nom : {true, false}) {
        pid_t enfant = convertir_dans_un_enfant(
            selection,
            {.fichier_sans_nom = sans_nom, .entre_nom_et_renommage = [] { ::raise(SIGKILL); }});
        ASSERT_GT(enfant, 0);
        EXPECT_EQ(attendre_fin(enfant), 128 + SIGKILL);
        // The track, the itinéraire and one hidden file: the second run removed the first's.
        const std::set<std::string> noms = dossier.noms();
        EXPECT_EQ(noms.size(), 3u);
        vus.insert(noms.begin(), noms.end());
    }
    EXPECT_EQ(vus.size(), 4u);
    EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_precedent);
    const std::string vivant = nom_provisoire_signe();
    const std::string autre_demarrage = ".trelvix-00000000-1-1-1-abcdef";
    const std::string sans_auteur = ".trelvix-abcdefghijkl";
    for (const std::string& nom : {vivant, autre_demarrage, sans_auteur})
        ecrire_fichier(dossier / nom, "à garder");

    operations_posix_impl operations;
    convertir(selection, sans_statut, operations);

    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "piste.txt", vivant,
                                                     autre_demarrage, sans_auteur}));
    EXPECT_TRUE(lire_fichier(dossier / "itineraire.rdn").ends_with("</RANDONNEE>\r\n"));
}

// Two processes write one itinéraire at once: each replaces it whole, the later one stays.
TEST(systeme_reel, deux_conversions_sur_un_meme_itineraire) {
    std::signal(SIGPIPE, SIG_IGN);
    dossier_temporaire dossier;
    const std::string piste_a = piste_de_points(100'000);
    const std::string piste_b = piste_de_points(120'000);
    ecrire_fichier(dossier / "a.txt", piste_a);
    ecrire_fichier(dossier / "b.txt", piste_b);
    ASSERT_EQ(numero_de({dossier / "a.txt", true, dossier / "a.rdn", true}), 0);
    ASSERT_EQ(numero_de({dossier / "b.txt", true, dossier / "b.rdn", true}), 0);
    const std::string itineraire_a = lire_fichier(dossier / "a.rdn");
    const std::string itineraire_b = lire_fichier(dossier / "b.rdn");
    ecrire_fichier(dossier / "itineraire.rdn", itineraire_precedent);
    const std::set<std::string> noms_avant = dossier.noms();

    entree_par_fifo entree_a(dossier / "a.fifo", piste_a);
    entree_par_fifo entree_b(dossier / "b.fifo", piste_b);
    pid_t enfant_a =
        convertir_dans_un_enfant({dossier / "a.fifo", true, dossier / "itineraire.rdn", true});
    pid_t enfant_b =
        convertir_dans_un_enfant({dossier / "b.fifo", true, dossier / "itineraire.rdn", true});
    ASSERT_GT(enfant_a, 0);
    ASSERT_GT(enfant_b, 0);
    // Both are halfway through their tracks, both outputs prepared; then each finishes.
    entree_a.donner(piste_a.size() / 2);
    entree_b.donner(piste_b.size() / 2);
    entree_a.donner(piste_a.size());
    entree_a.fermer();
    EXPECT_EQ(attendre_fin(enfant_a), 0);
    EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_a);
    entree_b.donner(piste_b.size());
    entree_b.fermer();
    EXPECT_EQ(attendre_fin(enfant_b), 0);
    EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_b);
    std::set<std::string> noms_attendus = noms_avant;
    noms_attendus.insert({"a.fifo", "b.fifo"});
    EXPECT_EQ(dossier.noms(), noms_attendus);
}

// The track reached through another mount of its folder: an overlay shows it with another
// device number, a bind mount with the same. Either is the input, refused with 32.
TEST(systeme_reel, meme_piste_par_un_autre_montage) {
    dossier_temporaire dossier;
    for (const char* sous_dossier : {"dessous", "dessus", "travail", "vue", "liee"})
        std::filesystem::create_directory(dossier / sous_dossier);
    const std::string piste = piste_de_points(50);
    ecrire_fichier(dossier / "dessus/piste.txt", piste);
    std::string options = "lowerdir=" + dossier / "dessous" + ",upperdir=" + dossier / "dessus" +
                          ",workdir=" + dossier / "travail";
    montage vue("overlay", dossier / "vue", "overlay", 0, options);
    if (!vue.monte()) GTEST_SKIP() << "pas de montage possible ici";
    montage liee(dossier / "dessus", dossier / "liee", nullptr, MS_BIND, "");
    const bool lie = liee.monte();
    struct stat reelle {
    }, par_la_vue{};
    ::stat((dossier / "dessus/piste.txt").c_str(), &reelle);
    ::stat((dossier / "vue/piste.txt").c_str(), &par_la_vue);
    EXPECT_NE(reelle.st_dev, par_la_vue.st_dev);

    EXPECT_EQ(numero_de({dossier / "dessus/piste.txt", true, dossier / "vue/piste.txt", true}), 32);
    EXPECT_EQ(numero_de({dossier / "vue/piste.txt", true, dossier / "dessus/piste.txt", true}), 32);
    if (lie) {
        EXPECT_EQ(numero_de({dossier / "dessus/piste.txt", true, dossier / "liee/piste.txt", true}),
                  32);
    }
    // Another file of the same size and time, seen the same way, is converted: an itinéraire
    // padded with blanks to the track's size, the only kind of file an itinéraire replaces.
    std::string autre(itineraire_d_avant);
    ASSERT_LT(autre.size(), piste.size());
    autre.resize(piste.size(), ' ');
    ecrire_fichier(dossier / "dessus/copie.txt", autre);
    timespec temps[2] = {reelle.st_atim, reelle.st_mtim};
    ::utimensat(AT_FDCWD, (dossier / "dessus/copie.txt").c_str(), temps, 0);
    EXPECT_EQ(numero_de({dossier / "dessus/piste.txt", true, dossier / "vue/copie.txt", true}), 0);

    EXPECT_EQ(lire_fichier(dossier / "dessus/piste.txt"), piste);
}

TEST(systeme_reel, mille_conversions_sans_fichier_ouvert) {
    dossier_temporaire dossier;
    std::string piste = dossier / "piste.txt";
    ecrire_fichier(piste, piste_de_points(50));
    std::filesystem::create_directory(dossier / "dossier");
    ecrire_fichier(dossier / "lecture_seule.rdn", "garder");
    ::chmod((dossier / "lecture_seule.rdn").c_str(), 0444);

    struct aboutissement {
        std::string entree;
        std::string sortie;
        int numero;
    };
    const std::vector<aboutissement> aboutissements = {
        {piste, dossier / "itineraire.rdn", 0},
        {dossier / "absente.txt", dossier / "itineraire.rdn", 2},
        {piste, dossier / "absent/itineraire.rdn", 3},
        {piste, dossier / "lecture_seule.rdn", 5},
        {piste, dossier / "dossier", 5},
        {piste, piste, 32},
        {dossier / "dossier", dossier / "itineraire.rdn", 1920},
        {piste, "/dev/full", 112},
    };

    int avant = descripteurs_ouverts();
    for (std::size_t n = 0; n < 1000; ++n) {
        const aboutissement& attendue = aboutissements[n % aboutissements.size()];
        ASSERT_EQ(numero_de({attendue.entree, true, attendue.sortie, true}), attendue.numero)
            << attendue.entree << " -> " << attendue.sortie;
    }
    EXPECT_EQ(descripteurs_ouverts(), avant);
    EXPECT_EQ(lire_fichier(piste), piste_de_points(50));
}

}  // namespace
}  // namespace trelvix::essais
