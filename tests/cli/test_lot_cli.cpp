// Several tracks converted into one folder by the real program.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "tests/cli/lancer_cli.h"
#include "tests/cli/traces_exemple.h"
#include "tests/commun/avec_chemin.h"
#include "tests/commun/document_xml.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/commun/nom_du_cas.h"

namespace trelvix::essais {
namespace {

// Every name in `noms` is taken in the folder.
std::vector<std::string> dans(const dossier_temporaire& dossier, std::vector<std::string> noms) {
    for (std::string& nom : noms) nom = dossier / nom;
    return noms;
}

// Builds what follows the program's name: "-d", the output folder, then the tracks. The tracks
// keep the order of `fichiers`, and tests depend on it: of two tracks with the same output, the
// first is converted and the second refused.
std::vector<std::string> arguments_lot(const dossier_temporaire& dossier, const std::string& sortie,
                                       const std::vector<std::string>& fichiers) {
    std::vector<std::string> arguments{"-d", dossier / sortie};
    for (const std::string& fichier : dans(dossier, fichiers)) arguments.push_back(fichier);
    return arguments;
}

// Only the last extension goes ("d.tar.txt" gives "d.tar.rdn"), a leading dot starts no extension
// (".cachee" gives ".cachee.rdn"), and capitals are replaced too ("f.RDN" gives "f.rdn"). The
// outputs must stay distinct, or a track would be refused as a duplicate.
TEST(lot_cli, nomme_chaque_itineraire_d_apres_sa_trace) {
    const std::vector<std::pair<std::string, std::string>> noms = {
        {"a.txt", "a.rdn"},
        {"b.trk", "b.rdn"},
        {"sans_extension", "sans_extension.rdn"},
        {"d.tar.txt", "d.tar.rdn"},
        {".cachee", ".cachee.rdn"},
        {"f.RDN", "f.rdn"}};
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier.chemin() / "traces");
    std::filesystem::create_directory(dossier.chemin() / "itineraires");
    std::vector<std::string> fichiers;
    // Track k is filled from trace_de(k + 1), and the checks below use the same number, so
    // contents are matched to names: noms[0] must yield the itinéraire of trace_de(1).
    for (std::size_t k = 0; k < noms.size(); ++k) {
        fichiers.push_back("traces/" + noms[k].first);
        ecrire_fichier(dossier / fichiers.back(), trace_de(static_cast<int>(k) + 1).trace);
    }

    resultat_execution resultat = lancer_cli(arguments_lot(dossier, "itineraires", fichiers));

    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(resultat.erreurs, "Fichiers convertis : 6 sur 6.\n");
    EXPECT_EQ(resultat.sortie, "");
    for (std::size_t k = 0; k < noms.size(); ++k) {
        const std::string itineraire = dossier / ("itineraires/" + noms[k].second);
        ASSERT_TRUE(existe(itineraire)) << itineraire;
        EXPECT_EQ(lire_fichier(itineraire), trace_de(static_cast<int>(k) + 1).itineraire)
            << itineraire;
        EXPECT_TRUE(xml_bien_forme(itineraire)) << itineraire;
    }
    // With every expected file already found, an equal count means that nothing else, such as a
    // temporary file, was left in the folder.
    EXPECT_EQ(nombre_d_entrees(dossier.chemin() / "itineraires"), noms.size());
}

// --- A failing file is reported with its name; the others are converted. ---

constexpr std::string_view ancien_itineraire = itineraire_d_avant;

// A row holds no exit code, since the test expects 1 for all of them; a batch that fully succeeds
// does not belong in this table.
struct cas_lot {
    const char* nom;
    std::vector<std::string> fichiers;
    // The lines on standard error; "@" stands for the folder's path.
    std::vector<std::string> erreurs;
    // What the output folder must hold afterwards (name, content), and nothing else.
    std::map<std::string, std::string> itineraires;
    // Does nothing by default, so the test can call it for each row without a check; calling an
    // empty std::function would throw. It runs once the common tracks exist and before the program
    // starts.
    std::function<void(const dossier_temporaire&)> preparer = [](const dossier_temporaire&) {};
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of cas_lot.
// Without it, a failing row would be shown as raw bytes.
void PrintTo(const cas_lot& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class lot_cli_table : public testing::TestWithParam<cas_lot> {};

// Each row starts from the same three tracks, two of which, traces/un.txt and autres/un.trk, lead
// to the same un.rdn. The row's `preparer` adds its obstacle, then one run is compared on exit
// code, messages and files.
TEST_P(lot_cli_table, signale_le_fichier_et_continue) {
    const cas_lot& cas = GetParam();
    dossier_temporaire dossier;
    for (const char* sous_dossier : {"traces", "autres", "itineraires"})
        std::filesystem::create_directory(dossier.chemin() / sous_dossier);
    ecrire_fichier(dossier / "traces/un.txt", trace_de(1).trace);
    ecrire_fichier(dossier / "traces/deux.txt", trace_de(2).trace);
    ecrire_fichier(dossier / "autres/un.trk", trace_de(3).trace);
    cas.preparer(dossier);

    resultat_execution resultat = lancer_cli(arguments_lot(dossier, "itineraires", cas.fichiers));

    std::string erreurs_attendues;
    // The full text is rebuilt and compared at once, so a message that is missing, repeated or out
    // of order fails the row.
    for (const std::string& ligne : cas.erreurs)
        erreurs_attendues += avec_chemin(ligne, dossier.chemin().string()) + "\n";
    EXPECT_EQ(resultat.code, 1);
    EXPECT_EQ(resultat.erreurs, erreurs_attendues);
    // Contents first, then the number of entries: together they show that the folder holds the
    // row's files and no others. A symbolic link counts as an entry and is read through to its
    // target.
    for (const auto& [nom, contenu] : cas.itineraires)
        EXPECT_EQ(lire_fichier(dossier / ("itineraires/" + nom)), contenu) << nom;
    EXPECT_EQ(nombre_d_entrees(dossier.chemin() / "itineraires"), cas.itineraires.size());
    EXPECT_EQ(lire_fichier(dossier / "autres/un.trk"), trace_de(3).trace);
}

void proteger_itineraire_un(const dossier_temporaire& dossier) {
    // Written before the mode changes, since 0444 would refuse the write to an ordinary user.
    // Replacing a file by a rename needs rights on the folder only, so the mode alone would not
    // stop it; the row expects a refusal all the same, with the old content kept.
    ecrire_fichier(dossier / "itineraires/un.rdn", ancien_itineraire);
    ::chmod((dossier / "itineraires/un.rdn").c_str(), 0444);
}

void trace_dans_les_itineraires(const dossier_temporaire& dossier) {
    // A track already named .rdn and lying in the output folder: its output name leads back to
    // itself. The row expects its bytes untouched, where a conversion would have replaced the
    // track.
    ecrire_fichier(dossier / "itineraires/trois.rdn", trace_de(3).trace);
}

// A named pipe that nobody writes and a device that never ends, among the tracks.
void traces_qui_ne_sont_pas_des_fichiers(const dossier_temporaire& dossier) {
    // A failed ASSERT leaves only this helper, not the calling test: the failure is recorded, but
    // the test goes on.
    ASSERT_EQ(::mkfifo((dossier / "traces/tube.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dossier / "traces/zero.txt");
    std::filesystem::create_directory(dossier / "traces/dossier.txt");
}

// A track where the first track's itinéraire would go.
void trace_a_la_place_de_l_itineraire_un(const dossier_temporaire& dossier) {
    ecrire_fichier(dossier / "itineraires/un.rdn", trace_de(3).trace);
}

void itineraire_deux_lie_a_itineraire_un(const dossier_temporaire& dossier) {
    // The target is relative to the link's own folder. It does not exist yet: the link dangles
    // until the first track is converted, and only then do both output names lead to one file.
    // Comparing the outputs before the batch starts would not reveal it.
    std::filesystem::create_symlink("un.rdn", dossier / "itineraires/deux.rdn");
}

INSTANTIATE_TEST_SUITE_P(
    echecs, lot_cli_table,
    testing::Values(
        cas_lot{.nom = "trace_absente",
                .fichiers = {"traces/un.txt", "traces/absente.txt", "traces/deux.txt"},
                .erreurs = {"@/traces/absente.txt : Fichier introuvable.",
                            "Fichiers convertis : 2 sur 3."},
                .itineraires = {{"un.rdn", trace_de(1).itineraire},
                                {"deux.rdn", trace_de(2).itineraire}}},
        // Refused at once, without waiting for a writer or reading for ever; the next track
        // is converted.
        cas_lot{.nom = "traces_qui_ne_sont_pas_des_fichiers",
                .fichiers = {"traces/un.txt", "traces/tube.txt", "traces/zero.txt",
                             "traces/dossier.txt", "traces/deux.txt"},
                .erreurs = {"@/traces/tube.txt : Ce n'est pas un fichier.",
                            "@/traces/zero.txt : Ce n'est pas un fichier.",
                            "@/traces/dossier.txt : Ce n'est pas un fichier.",
                            "Fichiers convertis : 2 sur 5."},
                .itineraires = {{"un.rdn", trace_de(1).itineraire},
                                {"deux.rdn", trace_de(2).itineraire}},
                .preparer = traces_qui_ne_sont_pas_des_fichiers},
        cas_lot{.nom = "meme_nom_d_itineraire",
                .fichiers = {"traces/un.txt", "autres/un.trk", "traces/deux.txt"},
                .erreurs = {"@/autres/un.trk : non converti, sa sortie @/itineraires/un.rdn est "
                            "déjà celle de @/traces/un.txt.",
                            "Fichiers convertis : 2 sur 3."},
                .itineraires = {{"un.rdn", trace_de(1).itineraire},
                                {"deux.rdn", trace_de(2).itineraire}}},
        cas_lot{.nom = "meme_trace_deux_fois",
                .fichiers = {"traces/un.txt", "traces/un.txt"},
                .erreurs = {"@/traces/un.txt : non converti, sa sortie @/itineraires/un.rdn est "
                            "déjà celle de @/traces/un.txt.",
                            "Fichiers convertis : 1 sur 2."},
                .itineraires = {{"un.rdn", trace_de(1).itineraire}}},
        cas_lot{.nom = "itineraire_en_lecture_seule",
                .fichiers = {"traces/un.txt", "traces/deux.txt"},
                .erreurs = {"@/itineraires/un.rdn : Accès au fichier refusé.",
                            "Fichiers convertis : 1 sur 2."},
                .itineraires = {{"un.rdn", std::string(ancien_itineraire)},
                                {"deux.rdn", trace_de(2).itineraire}},
                .preparer = proteger_itineraire_un},
        // Only an itinéraire is replaced: a track in the itinéraire's place stays.
        cas_lot{
            .nom = "trace_a_la_place_d_un_itineraire",
            .fichiers = {"traces/un.txt", "traces/deux.txt"},
            .erreurs = {"@/itineraires/un.rdn : n'est pas un itinéraire, non remplacé",
                        "Fichiers convertis : 1 sur 2."},
            .itineraires = {{"un.rdn", trace_de(3).trace}, {"deux.rdn", trace_de(2).itineraire}},
            .preparer = trace_a_la_place_de_l_itineraire_un},
        cas_lot{
            .nom = "trace_qui_serait_son_propre_itineraire",
            .fichiers = {"itineraires/trois.rdn", "traces/deux.txt"},
            .erreurs = {"@/itineraires/trois.rdn : Erreur E/S 32 (fichier utilisé par un autre "
                        "programme, modifié pendant la lecture, ou sortie identique à "
                        "l'entrée).",
                        "Fichiers convertis : 1 sur 2."},
            .itineraires = {{"trois.rdn", trace_de(3).trace}, {"deux.rdn", trace_de(2).itineraire}},
            .preparer = trace_dans_les_itineraires},
        // Two names, one file: the second track would replace the first one's itinéraire.
        cas_lot{
            .nom = "deux_noms_d_un_meme_itineraire",
            .fichiers = {"traces/un.txt", "traces/deux.txt"},
            .erreurs = {"@/traces/deux.txt : non converti, sa sortie @/itineraires/deux.rdn est "
                        "déjà celle de @/traces/un.txt.",
                        "Fichiers convertis : 1 sur 2."},
            .itineraires = {{"un.rdn", trace_de(1).itineraire},
                            {"deux.rdn", trace_de(1).itineraire}},
            .preparer = itineraire_deux_lie_a_itineraire_un},
        // A name cannot add a line of its own to the messages.
        cas_lot{.nom = "nom_avec_des_octets_de_controle",
                .fichiers = {"traces/un.txt",
                             "traces/x\nFichiers convertis : 2 sur 2.\x1b[2K\xc2\x9b"
                             "2Ké\xc2\xa0"},
                .erreurs =
                    {"@/traces/x\\x0AFichiers convertis : 2 sur 2.\\x1B[2K\\xC2\\x9B2Ké\xc2\xa0 : "
                     "Fichier "
                     "introuvable.",
                     "Fichiers convertis : 1 sur 2."},
                .itineraires = {{"un.rdn", trace_de(1).itineraire}}}),
    nom_du_cas);

// Without its folder, the batch says so once and reads no track: a track that is a named pipe
// with no writer would hold the program for ever if it were opened.
TEST(lot_cli, dossier_absent_dit_une_fois_sans_lecture) {
    const struct {
        const char* nom;
        std::string dossier;  // "@" stands for the test's folder
    } cas[] = {
        {"absent", "@/manque"},
        {"absent, avec une barre finale", "@/manque/"},
        {"un fichier, pas un dossier", "@/un.txt"},
        {"sous un fichier", "@/un.txt/itineraires"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        dossier_temporaire dossier;
        ecrire_fichier(dossier / "un.txt", trace_de(1).trace);
        ASSERT_EQ(::mkfifo((dossier / "tube.txt").c_str(), 0600), 0);
        // The message repeats the folder as it was given: "@/manque/" keeps its final slash, and
        // the sentence's full stop follows it.
        const std::string sortie = avec_chemin(c.dossier, dossier.chemin().string());

        resultat_execution resultat =
            lancer_cli({"-d", sortie, dossier / "un.txt", dossier / "tube.txt"});

        EXPECT_EQ(resultat.code, 1);
        // This is the whole of standard error: neither a message for a track nor the final count
        // may follow.
        EXPECT_EQ(resultat.erreurs, "Dossier introuvable : " + sortie + ".\n");
        EXPECT_EQ(resultat.sortie, "");
        // The two entries are un.txt and tube.txt, so the missing folder must not have been
        // created.
        EXPECT_EQ(nombre_d_entrees(dossier.chemin()), 2u);
        EXPECT_EQ(lire_fichier(dossier / "un.txt"), trace_de(1).trace);
    }
}

// --- Progress, shown only when standard error is a terminal. ---

// A pseudo-terminal, both ends closed when done.
class pseudo_terminal {
  public:
    // If openpty fails, the exception leaves the constructor and the destructor does not run. The
    // null arguments keep the terminal's default settings, on which the CR LF expected below
    // depends.
    pseudo_terminal() {
        if (::openpty(&maitre_, &esclave_, nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty");
    }
    ~pseudo_terminal() {
        fermer_esclave();
        ::close(maitre_);
    }
    // A copy would hold the same descriptors and close them a second time, perhaps after their
    // numbers had gone to other files.
    pseudo_terminal(const pseudo_terminal&) = delete;
    pseudo_terminal& operator=(const pseudo_terminal&) = delete;

    int esclave() const { return esclave_; }
    void fermer_esclave() {
        if (esclave_ >= 0) ::close(esclave_);
        esclave_ = -1;
    }
    // Everything written to the terminal so far (the writer has ended).
    std::string lire_tout() {
        // While this process holds the slave open, a read on the master would wait for more once
        // the text is used up. With the last slave descriptor closed, the read ends instead.
        fermer_esclave();
        std::string texte;
        char bloc[4096];
        // On Linux, a master whose slave is fully closed gives its remaining bytes, then fails
        // with EIO rather than returning 0. Testing for > 0 stops on either.
        for (ssize_t lu; (lu = ::read(maitre_, bloc, sizeof bloc)) > 0;)
            texte.append(bloc, static_cast<std::size_t>(lu));
        return texte;
    }

  private:
    int maitre_ = -1;
    int esclave_ = -1;
};

// The program ends before the terminal is read, so all it shows must fit in the terminal's buffer;
// a much longer batch would block while writing and never end.
TEST(lot_cli, affiche_la_progression_sur_un_terminal) {
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier.chemin() / "itineraires");
    ecrire_fichier(dossier / "un.txt", trace_de(1).trace);
    ecrire_fichier(dossier / "deux.txt", trace_de(2).trace);
    pseudo_terminal terminal;
    lancement comment;
    comment.arguments =
        arguments_lot(dossier, "itineraires", {"un.txt", "absente.txt", "deux.txt"});
    comment.descripteur_erreurs = terminal.esclave();

    resultat_execution resultat = lancer_cli(comment);
    std::string affiche = terminal.lire_tout();

    // The progress number counts the tracks tried, not those converted: the absent track is [2/3]
    // and the next is still [3/3], while the last line says 2 of 3. The absent track alone makes
    // the exit code 1.
    EXPECT_EQ(resultat.code, 1);
    // The terminal turns each line end into CR LF.
    EXPECT_EQ(affiche, avec_chemin("[1/3] @/un.txt\r\n"
                                   "[2/3] @/absente.txt\r\n"
                                   "@/absente.txt : Fichier introuvable.\r\n"
                                   "[3/3] @/deux.txt\r\n"
                                   "Fichiers convertis : 2 sur 3.\r\n",
                                   dossier.chemin().string()));
    EXPECT_EQ(lire_fichier(dossier / "itineraires/deux.rdn"), trace_de(2).itineraire);
}

// What a track's reading could not make out is told under the track's name, and the
// file still counts as converted.
TEST(lot_cli, nomme_positions_inconnues_et_itineraire_vide) {
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier.chemin() / "itineraires");
    ecrire_fichier(dossier / "illisible.txt", trace_balisage().trace);
    ecrire_fichier(dossier / "vide.txt", trace_sans_point().trace);
    ecrire_fichier(dossier / "bonne.txt", trace_degres_signes().trace);

    resultat_execution resultat = lancer_cli(
        arguments_lot(dossier, "itineraires", {"illisible.txt", "vide.txt", "bonne.txt"}));

    EXPECT_EQ(resultat.code, 0);
    EXPECT_EQ(resultat.erreurs,
              avec_chemin("@/illisible.txt:1 : position non reconnue, recopiée telle quelle\n"
                          "@/vide.txt : aucun point de trace ni de route\n"
                          "Fichiers convertis : 3 sur 3.\n",
                          dossier.chemin().string()));
    EXPECT_EQ(lire_fichier(dossier / "itineraires/illisible.rdn"), trace_balisage().itineraire);
    EXPECT_EQ(lire_fichier(dossier / "itineraires/vide.rdn"), trace_sans_point().itineraire);
    EXPECT_EQ(lire_fichier(dossier / "itineraires/bonne.rdn"), trace_degres_signes().itineraire);
}

// What the reader reports names a track as every other batch line does: a name from the
// folder cannot end a line or drive the terminal.
TEST(lot_cli, bilan_sans_octet_de_controle) {
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier.chemin() / "itineraires");
    // POSIX file names may hold any byte but '/' and NUL, so this one is legal. Printed raw, it
    // would start a line claiming 9 files of 9, and \x1b[2K would have the terminal erase a line.
    const std::string illisible = "a\nFichiers convertis : 9 sur 9.\x1b[2K.txt";
    const std::string vide = "v\a.txt";
    ecrire_fichier(dossier / illisible, trace_balisage().trace);
    ecrire_fichier(dossier / vide, trace_sans_point().trace);

    resultat_execution resultat =
        lancer_cli(arguments_lot(dossier, "itineraires", {illisible, vide}));

    EXPECT_EQ(resultat.code, 0);
    // Each backslash is doubled, so \\x0A stands for four visible characters, not a line end. The
    // ":1" after the first name is the line number in the track and comes after the escaped name.
    EXPECT_EQ(resultat.erreurs,
              avec_chemin("@/a\\x0AFichiers convertis : 9 sur 9.\\x1B[2K.txt:1 : position non "
                          "reconnue, recopiée telle quelle\n"
                          "@/v\\x07.txt : aucun point de trace ni de route\n"
                          "Fichiers convertis : 2 sur 2.\n",
                          dossier.chemin().string()));
}

}  // namespace
}  // namespace trelvix::essais
