// Only an itinéraire (an XML document whose root is RANDONNEE) or an empty file is replaced:
// any other file at the itinéraire's path is refused with 80 before the track is read, and
// stays byte for byte as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/messages.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/execution_programme.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/commun/nom_du_cas.h"
#include "tests/commun/operations_defaillantes.h"

namespace trelvix::essais {
namespace {

using operation = operations_defaillantes::operation;

const std::string piste = "H  LATITUDE LONGITUDE\r\nT  N45.1234567 E006.1234567 29-JUN-04\r\n";
const std::string statut_precedent = "texte d'avant";

// The text in UTF-16, little-endian, after its byte order mark (ASCII only).
std::string en_utf16le(std::string_view ascii) {
    std::string texte = "\xFF\xFE";
    for (char c : ascii) texte += {c, '\0'};
    return texte;
}

// Every byte value, twice.
std::string binaire() {
    std::string octets;
    for (int fois = 0; fois < 2; ++fois)
        for (int octet = 0; octet < 256; ++octet) octets += static_cast<char>(octet);
    return octets;
}

struct resultat_conversion {
    std::optional<int> numero;
    std::string statut;
};

resultat_conversion convertir_vers(operations_fichiers& operations, const std::string& entree,
                                   const std::string& sortie) {
    etat_selection selection{entree, true, sortie, true};
    resultat_conversion resultat{std::nullopt, statut_precedent};
    try {
        convertir(
            selection, [&](std::string_view texte) { resultat.statut = texte; }, operations);
    } catch (const erreur_es& erreur) {
        resultat.numero = erreur.numero();
    }
    return resultat;
}

struct cas_existant {
    const char* nom;
    std::string contenu;
    bool remplace;
};

const std::vector<cas_existant> existants = {
    {"itineraire_de_trelvix_en_windows_1252", std::string(itineraire_d_avant), true},
    {"itineraire_d_un_autre_programme_en_utf8",
     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
     "<!-- Exporté le 14/11/2026 à 18:02 -->\n"
     "<RANDONNEE date=\"2026-11-14T18:02:11Z\">\n"
     "\t<ENTETE>\n\t\t<VERSION_XML>1.1</VERSION_XML>\n"
     "\t\t<VERSION_BASE>TFR0201</VERSION_BASE>\n\t</ENTETE>\n"
     "\t<INFORMATIONS>\n\t\t<NB_ETAPES>1</NB_ETAPES>\n"
     "\t\t<NOM>Col de l’Iseran</NOM>\n\t</INFORMATIONS>\n"
     "\t<ETAPE>\n\t\t<POSITION>45.4170000,+007.0310000</POSITION>\n\t</ETAPE>\n"
     "</RANDONNEE>\n",
     true},
    {"itineraire_en_iso_8859_15",
     "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n<!-- Prix : 5 \xA4 -->\r\n"
     "<RANDONNEE nom=\"\xA4\xBD\">\r\n</RANDONNEE>\r\n",
     true},
    {"itineraire_en_utf16",
     en_utf16le("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<RANDONNEE>\r\n</RANDONNEE>\r\n"),
     true},
    {"fichier_vide", "", true},
    {"trace_gpx", lire_fichier(TRELVIX_TRACES_GPX "/garmin_connect.gpx"), false},
    {"document_kml", lire_fichier(TRELVIX_TRACES_GPX "/refus_kml.gpx"), false},
    {"trace_pcx5", lire_fichier(TRELVIX_TRACES_ESSAI "/degres_signes.txt"), false},
    {"binaire", binaire(), false},
    {"blancs_seuls", " \r\n\t\r\n", false},
    {"randonnee_sous_une_autre_racine",
     "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\"><RANDONNEE/></gpx>\n", false},
    {"fin_dans_la_balise_de_la_racine", "<?xml version=\"1.0\"?>\r\n<RANDONNEE", false},
    {"mal_forme_avant_la_racine", "<?xml version=\"1.0\"?>\r\n<!-- a -- b -->\r\n<RANDONNEE/>",
     false},
    {"encodage_inconnu", "<?xml version=\"1.0\" encoding=\"x-inconnu\"?>\r\n<RANDONNEE/>", false},
    {"racine_au_dela_de_64_kio",
     "<?xml version=\"1.0\"?>\r\n<!--" + std::string(64 * 1024, 'x') + "-->\r\n<RANDONNEE/>",
     false},
};

void PrintTo(const cas_existant& cas, std::ostream* flux) {
    *flux << cas.nom;
}

class itineraire_remplacable_table : public testing::TestWithParam<cas_existant> {};

// Read in pieces of 7 bytes at most, so that a root's start tag falls across them.
TEST_P(itineraire_remplacable_table, remplace_seulement_un_itineraire_ou_un_vide) {
    const cas_existant& cas = GetParam();
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "piste.txt", piste);
    ecrire_fichier(dossier / "existant.rdn", cas.contenu);
    operations_defaillantes operations;
    operations.limiter_lectures(7);

    const resultat_conversion resultat =
        convertir_vers(operations, dossier / "piste.txt", dossier / "existant.rdn");

    EXPECT_EQ(operations.poignees_ouvertes(), 0);
    EXPECT_EQ(lire_fichier(dossier / "piste.txt"), piste);
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"existant.rdn", "piste.txt"}));
    if (cas.remplace) {
        EXPECT_EQ(resultat.numero, std::nullopt);
        EXPECT_EQ(resultat.statut, statut_termine);
        EXPECT_EQ(lire_fichier(dossier / "existant.rdn"),
                  itineraire_attendu({"45.1234567,+006.1234567"}));
        return;
    }
    EXPECT_EQ(resultat.numero, erreur_pas_un_itineraire);
    EXPECT_EQ(message_erreur(erreur_pas_un_itineraire), "N'est pas un itinéraire, non remplacé.");
    EXPECT_EQ(resultat.statut, statut_precedent);
    EXPECT_EQ(lire_fichier(dossier / "existant.rdn"), cas.contenu);
    // Refused before the track is read, after at most 64 KiB of the file.
    EXPECT_EQ(operations.appels(operation::lecture), 0);
    EXPECT_LE(operations.appels(operation::lecture_remplace), 64 * 1024 / 7 + 2);
}

INSTANTIATE_TEST_SUITE_P(existants, itineraire_remplacable_table, testing::ValuesIn(existants),
                         essais::nom_du_cas);

// Only as many bytes as the root needs are read: one piece of a large itinéraire.
TEST(itineraire_remplacable, lit_jusqu_a_la_racine_seulement) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "piste.txt", piste);
    ecrire_fichier(dossier / "existant.rdn",
                   std::string(itineraire_d_avant) + std::string(1 << 20, ' '));
    operations_defaillantes operations;

    EXPECT_EQ(convertir_vers(operations, dossier / "piste.txt", dossier / "existant.rdn").numero,
              std::nullopt);
    EXPECT_EQ(operations.appels(operation::lecture_remplace), 1);
}

// The file examined is the one the run would replace, a link followed; the checks that came
// first keep their numbers (a read-only file, a folder, the track itself, a missing folder),
// and what is not a regular file is not examined.
TEST(itineraire_remplacable, fichier_reel_et_ordre_des_refus) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "piste.txt", piste);
    ecrire_fichier(dossier / "autre_trace.txt", piste + piste);
    ecrire_fichier(dossier / "protegee.txt", piste);
    ::chmod((dossier / "protegee.txt").c_str(), 0444);
    ecrire_fichier(dossier / "ancien.rdn", itineraire_d_avant);
    std::filesystem::create_symlink("autre_trace.txt", dossier / "vers_trace.rdn");
    std::filesystem::create_symlink("ancien.rdn", dossier / "vers_itineraire.rdn");
    std::filesystem::create_directory(dossier / "dossier");
    const struct {
        const char* nom;
        std::string sortie;
        std::optional<int> numero;
    } cas[] = {
        {"lien_vers_une_trace", dossier / "vers_trace.rdn", erreur_pas_un_itineraire},
        {"lien_vers_un_itineraire", dossier / "vers_itineraire.rdn", std::nullopt},
        {"trace_en_lecture_seule", dossier / "protegee.txt", 5},
        {"dossier", dossier / "dossier", 5},
        {"la_trace_elle_meme", dossier / "piste.txt", 32},
        {"dossier_absent", dossier / "absent/x.rdn", 3},
        {"peripherique", "/dev/null", std::nullopt},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(convertir_vers(operations_systeme(), dossier / "piste.txt", c.sortie).numero,
                  c.numero);
        EXPECT_EQ(lire_fichier(dossier / "piste.txt"), piste);
        EXPECT_EQ(lire_fichier(dossier / "autre_trace.txt"), piste + piste);
        EXPECT_EQ(lire_fichier(dossier / "protegee.txt"), piste);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dossier / "vers_trace.rdn"));
    EXPECT_TRUE(std::filesystem::is_symlink(dossier / "vers_itineraire.rdn"));
    EXPECT_EQ(lire_fichier(dossier / "ancien.rdn"),
              itineraire_attendu({"45.1234567,+006.1234567"}));
}

// What its user may not write in or read keeps 5, given before any file is examined: a
// folder without write permission, even over a track that would be refused with 80, and a
// file that may be written but not read, which cannot be examined. Root may do both: run as
// root, the conversion is made by the user nobody in a child process.
TEST(itineraire_remplacable, sans_droit_d_ecrire_ou_de_lire) {
    constexpr int sans_autre_utilisateur = 100;
    dossier_temporaire dossier;
    ::chmod(dossier.chemin().c_str(), 0755);
    std::filesystem::create_directory(dossier / "protege");
    std::filesystem::create_directory(dossier / "ouvert");
    ecrire_fichier(dossier / "piste.txt", piste);
    ecrire_fichier(dossier / "protege/trace.txt", piste + piste);
    ecrire_fichier(dossier / "ouvert/illisible.rdn", itineraire_d_avant);
    ::chmod((dossier / "piste.txt").c_str(), 0644);
    ::chmod((dossier / "protege/trace.txt").c_str(), 0666);
    ::chmod((dossier / "protege").c_str(), 0555);
    ::chmod((dossier / "ouvert/illisible.rdn").c_str(), 0222);
    ::chmod((dossier / "ouvert").c_str(), 0777);

    for (const char* sortie : {"protege/trace.txt", "ouvert/illisible.rdn"}) {
        SCOPED_TRACE(sortie);
        const int code = attendre_fin(executer_dans_un_enfant([&] {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                return sans_autre_utilisateur;
            return convertir_vers(operations_systeme(), dossier / "piste.txt", dossier / sortie)
                .numero.value_or(0);
        }));
        if (code == sans_autre_utilisateur) GTEST_SKIP() << "pas d'autre utilisateur ici";
        EXPECT_EQ(code, 5);
    }
    ::chmod((dossier / "protege").c_str(), 0755);
    EXPECT_EQ(lire_fichier(dossier / "protege/trace.txt"), piste + piste);
    EXPECT_EQ(lire_fichier(dossier / "ouvert/illisible.rdn"), itineraire_d_avant);
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"ouvert", "piste.txt", "protege"}));
}

}  // namespace
}  // namespace trelvix::essais
