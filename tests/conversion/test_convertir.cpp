#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/messages.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/commun/operations_defaillantes.h"

namespace trelvix {
namespace {

namespace fs = std::filesystem;
using essais::existe;
using essais::itineraire_d_avant;
using essais::lire_fichier;

const std::string piste = "H  LATITUDE LONGITUDE\r\nT  N45.1234567 E006.1234567 29-JUN-04\r\n";
const std::string statut_precedent = "texte d'avant";

// A run on real files, with a status line that starts with a known text.
class convertir_fichiers : public testing::Test {
  protected:
    void SetUp() override {
        entree = dossier / "piste.txt";
        sortie = dossier / "itineraire.rdn";
        essais::ecrire_fichier(entree, piste);
    }

    // Runs the conversion; returns the error number, or nothing when it succeeded.
    std::optional<int> lancer(const std::string& chemin_entree, const std::string& chemin_sortie,
                              operations_fichiers& operations = operations_posix()) {
        etat_selection selection{chemin_entree, true, chemin_sortie, true};
        return lancer(selection, operations);
    }
    std::optional<int> lancer(const etat_selection& selection,
                              operations_fichiers& operations = operations_posix()) {
        statut = statut_precedent;
        try {
            convertir(
                selection, [this](std::string_view texte) { statut = texte; }, operations);
        } catch (const erreur_es& erreur) {
            return erreur.numero();
        }
        return std::nullopt;
    }

    essais::dossier_temporaire dossier;
    std::string entree;
    std::string sortie;
    std::string statut;
};

TEST_F(convertir_fichiers, remplace_une_sortie_existante) {
    essais::ecrire_fichier(sortie, "<RANDONNEE>" + std::string(5000, 'z') + "</RANDONNEE>");
    ASSERT_EQ(lancer(entree, sortie), std::nullopt);
    EXPECT_EQ(statut, statut_termine);
    std::string itineraire = lire_fichier(sortie);
    EXPECT_EQ(itineraire.substr(itineraire.size() - 14), "</RANDONNEE>\r\n");
    EXPECT_EQ(itineraire.find('z'), std::string::npos);
    EXPECT_EQ(lire_fichier(entree), piste);
    // A second run writes the same file anew.
    ASSERT_EQ(lancer(entree, sortie), std::nullopt);
    EXPECT_EQ(lire_fichier(sortie), itineraire);
}

TEST_F(convertir_fichiers, choix_manquant_ne_touche_aucun_fichier) {
    essais::ecrire_fichier(sortie, itineraire_d_avant);
    const std::string absente = dossier / "absente.rdn";
    std::vector<etat_selection> selections = {
        {entree, false, sortie, true},  {entree, true, sortie, false},
        {entree, false, sortie, false}, {"", false, absente, true},
        {entree, true, absente, false},
    };
    for (const auto& selection : selections) {
        EXPECT_EQ(lancer(selection), std::nullopt);
        EXPECT_EQ(statut, statut_choix_manquant);
        EXPECT_EQ(lire_fichier(sortie), itineraire_d_avant);
        EXPECT_FALSE(existe(absente));
    }
}

// Each failure of opening or creating: its number and message; the status line keeps its
// text; the input is never changed; a failure on the input creates no output.
TEST_F(convertir_fichiers, echecs_d_ouverture_et_de_creation) {
    const std::string dossier_absent = dossier / "absent";
    const std::string lien_dur = dossier / "lien_dur.txt";
    const std::string lien_symbolique = dossier / "lien.rdn";
    const std::string sortie_en_lecture_seule = dossier / "protegee.rdn";
    const std::string sous_dossier = dossier / "sous_dossier";
    fs::create_hard_link(entree, lien_dur);
    fs::create_symlink(entree, lien_symbolique);
    essais::ecrire_fichier(sortie_en_lecture_seule, "itinéraire protégé");
    ::chmod(sortie_en_lecture_seule.c_str(), 0444);
    fs::create_directory(sous_dossier);

    struct cas {
        const char* nom;
        std::string entree, sortie;
        int numero;
        const char* message;
        bool sortie_creee;
    };
    std::vector<cas> tous = {
        {"entree_disparue", dossier / "disparue.txt", sortie, 2, "Fichier introuvable.", false},
        {"dossier_d_entree_absent", dossier_absent + "/p.txt", sortie, 3,
         "Nom de fichier incorrect.", false},
        {"entree_sous_un_fichier", entree + "/p.txt", sortie, 3, "Nom de fichier incorrect.",
         false},
        {"dossier_comme_entree", sous_dossier, sortie, 1920, "Ce n'est pas un fichier.", false},
        {"entree_sans_nom", "", sortie, 3, "Nom de fichier incorrect.", false},
        {"dossier_de_sortie_absent", entree, dossier_absent + "/r.rdn", 3,
         "Nom de fichier incorrect.", false},
        {"dossier_comme_sortie", entree, sous_dossier, 5, "Accès au fichier refusé.", false},
        {"sortie_en_lecture_seule", entree, sortie_en_lecture_seule, 5, "Accès au fichier refusé.",
         false},
        {"meme_chemin", entree, entree, 32, "Erreur E/S 32.", false},
        {"autre_chemin_meme_fichier", entree, dossier / "sous_dossier/../piste.txt", 32,
         "Erreur E/S 32.", false},
        {"lien_dur", entree, lien_dur, 32, "Erreur E/S 32.", false},
        {"lien_symbolique", entree, lien_symbolique, 32, "Erreur E/S 32.", false},
        {"nom_trop_long", entree, dossier / std::string(300, 'r'), 206, "Erreur E/S 206.", false},
    };
    for (const auto& c : tous) {
        SCOPED_TRACE(c.nom);
        essais::ecrire_fichier(sortie, itineraire_d_avant);
        std::optional<int> numero = lancer(c.entree, c.sortie);
        ASSERT_TRUE(numero.has_value());
        EXPECT_EQ(*numero, c.numero);
        EXPECT_EQ(message_erreur(*numero), c.message);
        EXPECT_EQ(statut, statut_precedent);
        EXPECT_EQ(lire_fichier(entree), piste);
        EXPECT_EQ(lire_fichier(sortie), itineraire_d_avant);
    }
    EXPECT_EQ(lire_fichier(sortie_en_lecture_seule), "itinéraire protégé");
    EXPECT_TRUE(fs::is_symlink(lien_symbolique));
}

TEST_F(convertir_fichiers, disque_plein) {
    // Every byte is written before the status text is shown: a small itinéraire, held in the
    // buffer to the end, fails before it too, and the status line is left alone.
    EXPECT_EQ(lancer(entree, "/dev/full"), 112);
    EXPECT_EQ(statut, statut_precedent);
    EXPECT_EQ(message_erreur(112), "Erreur E/S 112.");
    // A large one fills the buffer while it is written: the status line is left alone.
    std::string longue;
    for (int i = 0; i < 20000; ++i) longue += "T  N45.1234567 E006.1234567 29-JUN-04\r\n";
    essais::ecrire_fichier(entree, longue);
    EXPECT_EQ(lancer(entree, "/dev/full"), 112);
    EXPECT_EQ(statut, statut_precedent);
    EXPECT_EQ(lire_fichier(entree), longue);
}

TEST_F(convertir_fichiers, echec_de_lecture_au_milieu) {
    std::string longue;
    for (int i = 0; i < 1000; ++i) longue += "T  N45.1234567 E006.1234567 29-JUN-04\r\n";
    essais::ecrire_fichier(entree, longue);
    essais::ecrire_fichier(sortie, itineraire_d_avant);
    essais::operations_defaillantes operations;
    operations.limiter_lectures(4096);
    operations.faire_echouer(essais::operations_defaillantes::operation::lecture, 5, 1117);
    EXPECT_EQ(lancer(entree, sortie, operations), 1117);
    EXPECT_EQ(message_erreur(1117), "Erreur E/S 1117.");
    EXPECT_EQ(statut, statut_precedent);
    EXPECT_EQ(lire_fichier(sortie), itineraire_d_avant);
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "piste.txt"}));
    EXPECT_EQ(lire_fichier(entree), longue);
    EXPECT_EQ(operations.poignees_ouvertes(), 0);
    EXPECT_EQ(operations.fermetures_en_trop(), 0);
    EXPECT_EQ(operations.appels(essais::operations_defaillantes::operation::ecriture), 0);
}

TEST_F(convertir_fichiers, garde_droits_et_proprietaire_de_l_itineraire) {
    essais::ecrire_fichier(sortie, itineraire_d_avant);
    ASSERT_EQ(::chmod(sortie.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(sortie.c_str(), 1234, 5678), 0);
    }
    ASSERT_EQ(lancer(entree, sortie), std::nullopt);
    struct stat infos {};
    ASSERT_EQ(::stat(sortie.c_str(), &infos), 0);
    EXPECT_EQ(infos.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(infos.st_uid, 1234u);
        EXPECT_EQ(infos.st_gid, 5678u);
    }
    // A new itinéraire gets the usual permissions: 0666 less the umask.
    const std::string nouvelle = dossier / "nouvelle.rdn";
    mode_t masque = ::umask(022);
    ::umask(masque);
    ASSERT_EQ(lancer(entree, nouvelle), std::nullopt);
    ASSERT_EQ(::stat(nouvelle.c_str(), &infos), 0);
    EXPECT_EQ(infos.st_mode & 07777, 0666u & ~masque);
    EXPECT_EQ(infos.st_uid, ::geteuid());
}

// A link as the output: the file it leads to gets the itinéraire, the link stays a link, and
// nothing is left in either folder. A link to a file not there yet creates that file.
TEST_F(convertir_fichiers, lien_symbolique_en_sortie) {
    fs::create_directory(dossier / "cibles");
    essais::ecrire_fichier(dossier / "cibles/itineraire.rdn", itineraire_d_avant);
    fs::create_symlink("cibles/itineraire.rdn", dossier / "lien.rdn");
    fs::create_symlink("lien.rdn", dossier / "lien_de_lien.rdn");
    fs::create_symlink(dossier / "cibles/future.rdn", dossier / "pendant.rdn");
    ASSERT_EQ(lancer(entree, dossier / "lien_de_lien.rdn"), std::nullopt);
    ASSERT_EQ(lancer(entree, dossier / "pendant.rdn"), std::nullopt);

    const std::string itineraire = lire_fichier(dossier / "cibles/itineraire.rdn");
    EXPECT_TRUE(itineraire.ends_with("</RANDONNEE>\r\n"));
    EXPECT_EQ(lire_fichier(dossier / "cibles/future.rdn"), itineraire);
    for (const char* lien : {"lien.rdn", "lien_de_lien.rdn", "pendant.rdn"})
        EXPECT_TRUE(fs::is_symlink(dossier / lien)) << lien;
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"cibles", "lien.rdn", "lien_de_lien.rdn",
                                                     "pendant.rdn", "piste.txt"}));
    std::set<std::string> cibles;
    for (const auto& entree_dossier : fs::directory_iterator(dossier / "cibles"))
        cibles.insert(entree_dossier.path().filename().string());
    EXPECT_EQ(cibles, (std::set<std::string>{"future.rdn", "itineraire.rdn"}));
}

// The file the output's path led to when it was opened is no longer at that path: another
// run renamed its itinéraire over it. Here the path leads through /proc/self/fd to the old
// itinéraire, still open, whose name now holds another file and which a hard link keeps. Nothing is
// written into the old file (its other name keeps its bytes), and nothing replaces the file
// now at the path: the path is taken to be in use (32).
TEST_F(convertir_fichiers, fichier_ouvert_qui_a_quitte_le_chemin) {
    essais::ecrire_fichier(sortie, itineraire_d_avant);
    fs::create_hard_link(sortie, dossier / "autre_nom.rdn");
    const int ancienne = ::open(sortie.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(ancienne, 0);
    essais::ecrire_fichier(dossier / "nouvelle.rdn", "itinéraire d'une autre conversion\n");
    fs::rename(dossier / "nouvelle.rdn", sortie);

    EXPECT_EQ(lancer(entree, "/proc/self/fd/" + std::to_string(ancienne)), 32);
    ::close(ancienne);

    EXPECT_EQ(lire_fichier(dossier / "autre_nom.rdn"), itineraire_d_avant);
    EXPECT_EQ(lire_fichier(sortie), "itinéraire d'une autre conversion\n");
    EXPECT_EQ(statut, statut_precedent);
    EXPECT_EQ(dossier.noms(),
              (std::set<std::string>{"autre_nom.rdn", "itineraire.rdn", "piste.txt"}));
}

// The track changed by another program while it is read: 32, the itinéraire left as it was.
TEST_F(convertir_fichiers, piste_changee_pendant_la_lecture) {
    std::string longue;
    for (int i = 0; i < 1000; ++i) longue += "T  N45.1234567 E006.1234567 29-JUN-04\r\n";
    struct changement {
        const char* nom;
        std::function<void(const std::string&)> changer;
    };
    const std::vector<changement> changements = {
        {"tronquee", [](const std::string& p) { ::truncate(p.c_str(), 1000); }},
        {"allongee",
         [](const std::string& p) {
             std::ofstream(p, std::ios::app) << "T  N45.0000000 E006.0000000\r\n";
         }},
        {"recrite_a_l_identique",
         [&](const std::string& p) {
             std::fstream fichier(p, std::ios::in | std::ios::out | std::ios::binary);
             fichier.write(longue.data(), 10);
         }},
        {"droits_changes", [](const std::string& p) { ::chmod(p.c_str(), 0600); }},
    };
    for (const auto& c : changements) {
        SCOPED_TRACE(c.nom);
        essais::ecrire_fichier(entree, longue);
        essais::ecrire_fichier(sortie, itineraire_d_avant);
        essais::operations_defaillantes operations;
        operations.limiter_lectures(4096);
        operations.apres_lecture(2, [&] { c.changer(entree); });
        EXPECT_EQ(lancer(entree, sortie, operations), 32);
        EXPECT_EQ(statut, statut_precedent);
        EXPECT_EQ(lire_fichier(sortie), itineraire_d_avant);
        EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "piste.txt"}));
        EXPECT_EQ(operations.poignees_ouvertes(), 0);
        EXPECT_EQ(operations.appels(essais::operations_defaillantes::operation::ecriture), 0);
    }
}

// A thinned track is read twice, the second time for the steps kept: changed in between (in
// place, or another file renamed over it, of the same size), 32, the itinéraire left as it was.
TEST_F(convertir_fichiers, piste_changee_entre_les_deux_lectures) {
    std::string longue, autre;
    for (int i = 0; i < 1000; ++i) {
        longue += "T  N45.1234567 E006." + std::to_string(1000000 + i * 37) + " 29-JUN-04\r\n";
        autre += "T  N45.7654321 E006." + std::to_string(1000000 + i * 37) + " 29-JUN-04\r\n";
    }
    struct changement {
        const char* nom;
        std::function<void(const std::string&)> changer;
    };
    const std::vector<changement> changements = {
        {"recrite_en_place",
         [&](const std::string& p) {
             std::fstream fichier(p, std::ios::in | std::ios::out | std::ios::binary);
             fichier.write(autre.data(), static_cast<std::streamsize>(autre.size()));
         }},
        {"remplacee_par_une_autre",
         [&](const std::string& p) {
             essais::ecrire_fichier(dossier / "autre.txt", autre);
             fs::rename(dossier / "autre.txt", p);
         }},
    };
    amincissement aminci{.points = 10, .ecart = std::nullopt};
    const auto convertir_aminci = [&](essais::operations_defaillantes& operations) {
        etat_selection selection{entree, true, sortie, true};
        try {
            convertir(
                selection, [this](std::string_view texte) { statut = texte; }, operations, nullptr,
                nullptr, &aminci);
        } catch (const erreur_es& erreur) {
            return std::optional<int>(erreur.numero());
        }
        return std::optional<int>();
    };
    // Unchanged, both readings take as many reads: the first ends at the half.
    essais::ecrire_fichier(entree, longue);
    essais::operations_defaillantes compte;
    compte.limiter_lectures(4096);
    ASSERT_EQ(convertir_aminci(compte), std::nullopt);
    const int lectures = compte.appels(essais::operations_defaillantes::operation::lecture);
    ASSERT_EQ(lectures % 2, 0);
    for (const auto& c : changements) {
        SCOPED_TRACE(c.nom);
        essais::ecrire_fichier(entree, longue);
        essais::ecrire_fichier(sortie, itineraire_d_avant);
        essais::operations_defaillantes operations;
        operations.limiter_lectures(4096);
        operations.apres_lecture(lectures / 2, [&] { c.changer(entree); });
        statut = statut_precedent;
        EXPECT_EQ(convertir_aminci(operations), 32);
        EXPECT_EQ(statut, statut_precedent);
        EXPECT_EQ(lire_fichier(sortie), itineraire_d_avant);
        EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "piste.txt"}));
        EXPECT_EQ(operations.poignees_ouvertes(), 0);
    }
}

// The last step fails for real (the output's path became a folder meanwhile): the new file
// goes, whichever way it was made.
TEST_F(convertir_fichiers, mise_en_place_impossible) {
    for (bool sans_nom : {true, false}) {
        SCOPED_TRACE(sans_nom ? "fichier sans nom" : "nom caché");
        fs::remove_all(sortie);
        essais::operations_defaillantes operations({.fichier_sans_nom = sans_nom});
        operations.apres_lecture(1, [&] { fs::create_directory(sortie); });
        EXPECT_EQ(lancer(entree, sortie, operations), 5);
        EXPECT_EQ(statut, statut_precedent);
        EXPECT_TRUE(fs::is_directory(sortie));
        EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "piste.txt"}));
        EXPECT_EQ(operations.poignees_ouvertes(), 0);
    }
}

TEST(message_erreur, table_des_messages) {
    EXPECT_EQ(message_erreur(2), "Fichier introuvable.");
    EXPECT_EQ(message_erreur(3), "Nom de fichier incorrect.");
    EXPECT_EQ(message_erreur(4), "Trop de fichiers ouverts.");
    EXPECT_EQ(message_erreur(5), "Accès au fichier refusé.");
    EXPECT_EQ(message_erreur(6), "Erreur E/S 6.");
    EXPECT_EQ(message_erreur(8), "Erreur E/S 8.");
    EXPECT_EQ(message_erreur(31), "Erreur E/S 31.");
}

// What a log or a debugger shows of a failure: the message of its number.
TEST(message_erreur, exception_dit_son_message) {
    for (int numero : {2, 3, 4, 5, 6, 112, 1117}) {
        const erreur_es erreur(numero);
        EXPECT_EQ(erreur.numero(), numero);
        EXPECT_STREQ(erreur.what(), message_erreur(numero).c_str());
        const erreur_es copie = erreur;
        EXPECT_STREQ(copie.what(), message_erreur(numero).c_str());
    }
}

}  // namespace
}  // namespace trelvix
