// GPX tracks through a real pipe, fed by a small writer process: the same itinéraire however
// small the pieces the pipe delivers, and hostile documents refused within the memory allowed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "conversion/fichiers/posix/descripteur.h"
#include "tests/cli/lancer_cli.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"

namespace trelvix::essais {
namespace {

// Under AddressSanitizer the program's memory is mostly the sanitizer's own.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sous_sanitizer = true;
#else
constexpr bool sous_sanitizer = false;
#endif

const std::string trace_gpx =
    "<gpx version=\"1.1\" creator=\"essai\"><trk><trkseg>\n"
    "<trkpt lat=\"45.1234567\" lon=\"6.1234567\"/>\n"
    "<trkpt lat=\"45.2\" lon=\"-0.5\"/>\n"
    "</trkseg></trk></gpx>\n";

// Writes the bytes `morceau` gives (empty: the end) into the pipe's end `fd` from a process of
// its own; with `un_a_un`, one byte at a time, each once the reader has taken the one before,
// so that every read of the other end gets a single byte. Its pid.
// `autre_bout`, the reading end, is closed there, so that the writer learns when the reader
// has gone.
pid_t ecrivain(descripteur fd, int autre_bout, std::function<std::string()> morceau, bool un_a_un) {
    const pid_t pid = executer_dans_un_enfant([&] {
        ::close(autre_bout);
        std::signal(SIGPIPE, SIG_IGN);
        for (std::string texte; !(texte = morceau()).empty();) {
            for (std::size_t fait = 0; fait < texte.size();) {
                const std::size_t taille = un_a_un ? 1 : texte.size() - fait;
                const ssize_t n = ::write(fd.fd(), texte.data() + fait, taille);
                if (n <= 0) return 0;  // the reader has gone
                fait += static_cast<std::size_t>(n);
                int en_attente = 1;
                while (un_a_un && ::ioctl(fd.fd(), FIONREAD, &en_attente) == 0 && en_attente > 0)
                    ::usleep(20);
            }
        }
        return 0;
    });
    if (pid < 0) throw std::runtime_error("fork");
    return pid;
}

// trelvix-cli reading the pipe fed by `morceau` into `itineraire`.
resultat_execution convertir_par_un_tube(std::function<std::string()> morceau, bool un_a_un,
                                         const std::string& itineraire) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    descripteur lecture(fds[0]);
    const pid_t pid = ecrivain(descripteur(fds[1]), fds[0], std::move(morceau), un_a_un);
    lancement comment;
    comment.arguments = {"-", itineraire};
    comment.descripteur_entree = lecture.liberer();
    resultat_execution resultat = lancer_cli(comment);
    EXPECT_EQ(attendre_fin(pid), 0);
    return resultat;
}

// The whole of `texte` once, then the end.
std::function<std::string()> une_fois(std::string texte) {
    return [texte, donne = false]() mutable {
        if (donne) return std::string();
        donne = true;
        return texte;
    };
}

// A GPX after as many blanks as cut the first bytes anywhere around 512, one byte a read:
// the same itinéraire as from the file.
TEST(gpx_tube, octet_par_octet_apres_des_blancs) {
    dossier_temporaire dossier;
    for (std::size_t blancs = 505; blancs <= 516; ++blancs) {
        SCOPED_TRACE(blancs);
        const std::string trace = std::string(blancs - 2, ' ') + "\r\n" + trace_gpx;
        ecrire_fichier(dossier / "trace.gpx", trace);
        ASSERT_EQ(lancer_cli({dossier / "trace.gpx", dossier / "fichier.rdn"}).code, 0);

        const resultat_execution tube =
            convertir_par_un_tube(une_fois(trace), true, dossier / "tube.rdn");

        EXPECT_EQ(tube.code, 0);
        EXPECT_EQ(tube.erreurs, "Conversion terminée\n");
        EXPECT_EQ(lire_fichier(dossier / "tube.rdn"), lire_fichier(dossier / "fichier.rdn"));
        EXPECT_NE(lire_fichier(dossier / "tube.rdn").find("45.1234567,+006.1234567"),
                  std::string::npos);
    }
}

// The peak memory of this test's children so far, in MB.
double pic_memoire_enfants_mo() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// A 200 MB attribute and 3,000,000 nested elements, made as they stream, in a GPX document
// and in an itinéraire's step: refused with 8 and the memory's own words once the document
// would take more than 64 MB, the earlier itinéraire whole, and the program never past the
// ceiling (and its few MB of its own).
TEST(gpx_tube, documents_hostiles_sous_le_plafond) {
    const auto attribut = [](std::string debut) {
        return [n = 0, debut]() mutable -> std::string {
            if (n > 200) return {};
            return n++ == 0 ? debut + " a=\"" : std::string(1'000'000, 'x');
        };
    };
    const auto imbrique = [](std::string debut) {
        return [n = 0, debut]() mutable -> std::string {
            if (n > 30) return {};
            if (n++ == 0) return debut + ">";
            std::string cent_mille;
            for (int k = 0; k < 100'000; ++k) cent_mille += "<a>";
            return cent_mille;
        };
    };
    for (const auto& [nom, morceau] :
         {std::pair<const char*, std::function<std::string()>>{"attribut", attribut("<gpx")},
          {"imbrique", imbrique("<gpx")},
          {"itineraire_attribut", attribut("<RANDONNEE><ETAPE><POSITION")},
          {"itineraire_imbrique", imbrique("<RANDONNEE><ETAPE")}}) {
        SCOPED_TRACE(nom);
        dossier_temporaire dossier;
        ecrire_fichier(dossier / "itineraire.rdn", itineraire_d_avant);

        const resultat_execution resultat =
            convertir_par_un_tube(morceau, false, dossier / "itineraire.rdn");

        EXPECT_EQ(resultat.code, 1);
        EXPECT_EQ(resultat.erreurs,
                  "entrée standard : Erreur E/S 8 (fichier GPX trop gros pour la mémoire "
                  "permise).\n");
        EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_d_avant);
        EXPECT_EQ(dossier.noms(), std::set<std::string>{"itineraire.rdn"});
        if (!sous_sanitizer) {
            EXPECT_LT(pic_memoire_enfants_mo(), 64 + 16);
        }
    }
}

}  // namespace
}  // namespace trelvix::essais
