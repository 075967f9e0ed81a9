// Conversions that succeed through the Windows file layer.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

#include "conversion/convertir.h"
#include "conversion/fichiers/windows/chemin_large.h"
#include "conversion/messages.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"

namespace trelvix::essais {
namespace {

constexpr std::string_view piste =
    "H  SOFTWARE NAME & VERSION\r\n"
    "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416\r\n"
    "T  S33.8567844 W070.1234567 29-JUN-04 14:03:18 00420\r\n";

// North has no sign, east becomes "+", south and west become "-": "S33.8567844 W070.1234567" gives
// "-33.8567844,-070.1234567". The "H" line adds no step.
std::string itineraire_de_la_piste() {
    return itineraire_attendu({"45.1234567,+006.1234567", "-33.8567844,-070.1234567"});
}

// Each report overwrites the one before, so the result is the last status. An exception from
// `convertir` is not caught here and fails the calling test.
std::string convertir_sans_echec(const std::string& entree, const std::string& sortie) {
    std::string statut;
    convertir({entree, true, sortie, true}, [&](std::string_view texte) { statut = texte; });
    return statut;
}

TEST(convertir_windows, noms_en_toutes_langues) {
    // "ľ" and the Greek and Chinese characters are not in code page 1252, so a name passed through
    // that narrow encoding would not come back intact. The plain name is the ordinary case.
    for (std::string nom : {"Über den Col de l'Iseran ľ", "Ταΰγετος 登山", "trace"}) {
        SCOPED_TRACE(nom);
        dossier_temporaire dossier;
        ecrire_fichier(dossier / (nom + ".txt"), piste);
        EXPECT_EQ(convertir_sans_echec(dossier / (nom + ".txt"), dossier / (nom + ".rdn")),
                  statut_termine);
        EXPECT_EQ(lire_fichier(dossier / (nom + ".rdn")), itineraire_de_la_piste());
        // The exact set of names shows both that the output is spelled as asked and that no
        // working file remains.
        EXPECT_EQ(dossier.noms(), (std::set<std::string>{nom + ".txt", nom + ".rdn"}));
    }
}

// Replaced whole, an existing itinéraire keeps its attributes (here: not to be indexed).
TEST(convertir_windows, itineraire_existant_remplace_avec_ses_attributs) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "piste.txt", piste);
    // Longer than the new one: blanks after its root.
    ecrire_fichier(dossier / "itineraire.rdn",
                   std::string(itineraire_d_avant) + std::string(2000, ' '));
    const std::wstring itineraire = chemin_windows(dossier / "itineraire.rdn");
    ASSERT_TRUE(::SetFileAttributesW(itineraire.c_str(),
                                     FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED));
    const DWORD attributs_avant = ::GetFileAttributesW(itineraire.c_str());

    EXPECT_EQ(convertir_sans_echec(dossier / "piste.txt", dossier / "itineraire.rdn"),
              statut_termine);

    EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_de_la_piste());
    EXPECT_EQ(::GetFileAttributesW(itineraire.c_str()), attributs_avant);
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "piste.txt"}));
}

// "\" and "/" both separate folders, mixed as a user may type them.
TEST(convertir_windows, barres_dans_les_deux_sens) {
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier.chemin() / "traces");
    // The track is created with "\" and converted with "/", while the output is written with "/"
    // and read back with "\". Each path is thus met in both spellings.
    ecrire_fichier(dossier / "traces\\piste.txt", piste);
    std::string sortie = dossier / "traces/itineraire.rdn";
    EXPECT_EQ(convertir_sans_echec(dossier / "traces/piste.txt", sortie), statut_termine);
    EXPECT_EQ(lire_fichier(dossier / "traces\\itineraire.rdn"), itineraire_de_la_piste());
}

// Bare names, in the current folder, over an existing itinéraire.
TEST(convertir_windows, noms_nus_dans_le_dossier_courant) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "piste.txt", piste);
    ecrire_fichier(dossier / "itineraire.rdn", itineraire_d_avant);
    const std::filesystem::path avant = std::filesystem::current_path();
    std::filesystem::current_path(dossier.chemin());
    std::string statut = convertir_sans_echec("piste.txt", "itineraire.rdn");
    std::filesystem::current_path(avant);
    EXPECT_EQ(statut, statut_termine);
    EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_de_la_piste());
    EXPECT_EQ(dossier.noms(), (std::set<std::string>{"itineraire.rdn", "piste.txt"}));
}

}  // namespace
}  // namespace trelvix::essais
