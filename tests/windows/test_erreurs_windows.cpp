// The failures Windows reports, met for real: each row makes one and checks the number the
// run raises, that the earlier itinéraire and the track are byte for byte as they were, and
// that nothing was left beside them.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "conversion/convertir.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/fichiers/windows/chemin_large.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/windows/processus_tenant.h"

namespace trelvix::essais {
namespace {

constexpr std::string_view piste =
    "H  SOFTWARE NAME & VERSION\r\n"
    "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416\r\n";
constexpr std::string_view itineraire_precedent = itineraire_d_avant;
// Put in the status before the run: still there afterwards, it shows that a failed run reported no
// status of its own.
constexpr std::string_view statut_precedent = "statut d'avant";

// What a row converts, and what must live while it does (a process holding a file, a drive).
struct conversion_preparee {
    std::string entree;
    std::string sortie;
    // A `shared_ptr<void>` remembers how to destroy what it was made from, so resetting it runs
    // the `processus_tenant` destructor. It stays null in rows that hold nothing.
    std::shared_ptr<void> garde = nullptr;
};

struct ligne_erreur {
    const char* nom;
    int numero;
    // Called when the track and the earlier itinéraire already exist. It may change the folder to
    // set up its failure, then returns the two paths to convert.
    std::function<conversion_preparee(const dossier_temporaire&)> preparer;
};

// A failed ASSERT leaves only this function, which must return void for that; the calling row goes
// on.
void mettre_attributs(const std::string& chemin, DWORD attributs) {
    ASSERT_TRUE(::SetFileAttributesW(chemin_windows(chemin).c_str(), attributs));
}

// Gives the error number, or nothing if the run succeeded. Exceptions other than `erreur_es` pass
// through and fail the test. The status goes out by reference so that it can be checked after a
// failure too.
std::optional<int> convertir_dans(const conversion_preparee& cas, std::string& statut) {
    etat_selection selection{cas.entree, true, cas.sortie, true};
    try {
        convertir(selection, [&](std::string_view texte) { statut = texte; });
    } catch (const erreur_es& erreur) {
        return erreur.numero();
    }
    return std::nullopt;
}

// The same file through another drive letter: under Wine, drive Z: is the Unix root, so
// Wine's own path to the file is another name of it; on Windows, a SUBST drive T: made for
// the file's folder (and left defined until the process ends).
std::string par_un_autre_lecteur(const std::string& chemin) {
    using nom_unix_t = char* (*)(const wchar_t*);
    // Looked up at run time because only Wine's kernel32 exports it: a null result means real
    // Windows.
    auto nom_unix = reinterpret_cast<nom_unix_t>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    const std::wstring large = chemin_windows(chemin);
    if (nom_unix) {
        char* unix = nom_unix(large.c_str());
        EXPECT_NE(unix, nullptr);
        // "/a/piste.txt" becomes "Z:/a/piste.txt", then "Z:\a\piste.txt" after the loop. The
        // string from Wine lives on the process heap, hence `HeapFree`.
        std::string autre = "Z:" + std::string(unix ? unix : "");
        ::HeapFree(::GetProcessHeap(), 0, unix);
        for (char& c : autre)
            if (c == '/') c = '\\';
        return autre;
    }
    std::size_t barre = large.find_last_of(L'\\');
    std::wstring dossier = L"\\??\\" + large.substr(0, barre);
    EXPECT_TRUE(::DefineDosDeviceW(DDD_RAW_TARGET_PATH, L"T:", dossier.c_str()));
    return "T:" + en_utf8(large.substr(barre));
}

// The track under a long name, so that it has a short 8.3 name of its own.
constexpr std::string_view nom_piste = "piste de randonnée.txt";

const std::vector<ligne_erreur> lignes = {
    {"trace absente", 2,
     [](const dossier_temporaire& d) {
         // Only the last part of the path is missing here, which gives 2; a missing folder on the
         // way gives 3, as in the next two rows.
         return conversion_preparee{d / "absente.txt", d / "itineraire.rdn"};
     }},
    {"dossier de la trace absent", 3,
     [](const dossier_temporaire& d) {
         return conversion_preparee{d / "absent\\piste.txt", d / "itineraire.rdn"};
     }},
    {"dossier de l'itinéraire absent", 3,
     [](const dossier_temporaire& d) {
         return conversion_preparee{d / nom_piste, d / "absent/itineraire.rdn"};
     }},
    {"itinéraire en lecture seule", 5,
     [](const dossier_temporaire& d) {
         mettre_attributs(d / "itineraire.rdn", FILE_ATTRIBUTE_READONLY);
         return conversion_preparee{d / nom_piste, d / "itineraire.rdn"};
     }},
    {"itinéraire caché", 5,
     [](const dossier_temporaire& d) {
         // Hiding a file does not make it read-only, yet the run must refuse it with the same
         // number.
         mettre_attributs(d / "itineraire.rdn", FILE_ATTRIBUTE_HIDDEN);
         return conversion_preparee{d / nom_piste, d / "itineraire.rdn"};
     }},
    {"dossier comme trace", 1920,
     [](const dossier_temporaire& d) {
         // A folder gives 1920 as the track but 5 as the itinéraire, in the next row.
         std::filesystem::create_directory(d.chemin() / "sous_dossier");
         return conversion_preparee{d / "sous_dossier", d / "itineraire.rdn"};
     }},
    {"dossier comme itinéraire", 5,
     [](const dossier_temporaire& d) {
         std::filesystem::create_directory(d.chemin() / "sous_dossier");
         return conversion_preparee{d / nom_piste, d / "sous_dossier"};
     }},
    {"trace tenue ouverte sans partage par un autre processus", 32,
     [](const dossier_temporaire& d) {
         // The constructor returns only once the child has the file, so the conversion cannot
         // start too early.
         return conversion_preparee{d / nom_piste, d / "itineraire.rdn",
                                    std::make_shared<processus_tenant>(d / nom_piste)};
     }},
    {"itinéraire tenu ouvert sans partage par un autre processus", 32,
     [](const dossier_temporaire& d) {
         return conversion_preparee{d / nom_piste, d / "itineraire.rdn",
                                    std::make_shared<processus_tenant>(d / "itineraire.rdn")};
     }},
    // Another track as the itinéraire, read-only: its own number, before it is examined.
    {"une autre trace en lecture seule comme itinéraire", 5,
     [](const dossier_temporaire& d) {
         ecrire_fichier(d / "autre.txt", piste);
         mettre_attributs(d / "autre.txt", FILE_ATTRIBUTE_READONLY);
         return conversion_preparee{d / nom_piste, d / "autre.txt"};
     }},
    {"la trace comme itinéraire", 32,
     [](const dossier_temporaire& d) {
         // The run collides with the track it has open itself, and gets the same number as with
         // another process. The rows below reach that one file by other names, which comparing
         // path strings would not all catch.
         return conversion_preparee{d / nom_piste, d / nom_piste};
     }},
    {"la trace comme itinéraire, en majuscules", 32,
     [](const dossier_temporaire& d) {
         // The "é" changes case too, so folding ASCII letters alone would take these for two
         // files.
         return conversion_preparee{d / nom_piste, d / "PISTE DE RANDONNÉE.TXT"};
     }},
    {"la trace comme itinéraire, par \"/\"", 32,
     [](const dossier_temporaire& d) {
         std::string oblique = d / nom_piste;
         for (char& c : oblique)
             if (c == '\\') c = '/';
         return conversion_preparee{d / nom_piste, oblique};
     }},
    {"la trace comme itinéraire, par un lien physique", 32,
     [](const dossier_temporaire& d) {
         // A hard link is a second directory entry for the same file: nothing in its path tells
         // that it is the track.
         EXPECT_TRUE(::CreateHardLinkW(chemin_windows(d / "lien.rdn").c_str(),
                                       chemin_windows(d / nom_piste).c_str(), nullptr));
         return conversion_preparee{d / nom_piste, d / "lien.rdn"};
     }},
    {"la trace comme itinéraire, par son nom court", 32,
     [](const dossier_temporaire& d) {
         std::wstring long_nom = chemin_windows(d / nom_piste);
         std::wstring court(MAX_PATH, L'\0');
         DWORD n = ::GetShortPathNameW(long_nom.c_str(), court.data(), MAX_PATH);
         // On success the length returned leaves out the terminating null, so this trims the
         // buffer to the name itself. The next check fails on a volume that makes no short names,
         // where the row would only repeat the plain one.
         court.resize(n);
         EXPECT_NE(court, long_nom);
         return conversion_preparee{d / nom_piste, en_utf8(court)};
     }},
    {"la trace comme itinéraire, par un autre lecteur", 32,
     [](const dossier_temporaire& d) {
         return conversion_preparee{d / nom_piste, par_un_autre_lecteur(d / nom_piste)};
     }},
};

TEST(operations_windows, chaque_erreur_laisse_tout_comme_avant) {
    for (const ligne_erreur& ligne : lignes) {
        SCOPED_TRACE(ligne.nom);
        dossier_temporaire dossier;
        ecrire_fichier(dossier / nom_piste, piste);
        ecrire_fichier(dossier / "itineraire.rdn", itineraire_precedent);
        // Must come between the two writes and the list of names: rows act on these files, and a
        // link or folder they add counts as being there before.
        conversion_preparee cas = ligne.preparer(dossier);
        const std::set<std::string> noms_avant = dossier.noms();

        std::string statut(statut_precedent);
        std::optional<int> numero = convertir_dans(cas, statut);
        // Ends the holding process before the checks, since a file held without sharing could not
        // be read back below.
        cas.garde.reset();

        // Stops the whole test if a conversion succeeded, as there is then no number to read on
        // the next line.
        ASSERT_TRUE(numero);
        EXPECT_EQ(*numero, ligne.numero);
        EXPECT_EQ(statut, statut_precedent);
        EXPECT_EQ(lire_fichier(dossier / nom_piste), piste);
        EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"), itineraire_precedent);
        // A working file left by the failed run would show here as an extra name, and a deleted
        // file as a missing one.
        EXPECT_EQ(dossier.noms(), noms_avant);
    }
}

// Only an itinéraire or an empty file is replaced: a track (PCX5 or GPX) named as the
// itinéraire is refused with 80 and keeps its bytes, and so does the track read.
TEST(operations_windows, seul_un_itineraire_est_remplace) {
    const struct {
        const char* nom;
        std::string contenu;
        std::optional<int> numero;
    } cas[] = {
        {"autre.txt", std::string(piste), 80},
        {"autre.gpx",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<gpx version=\"1.1\" "
         "creator=\"Garmin Connect\" xmlns=\"http://www.topografix.com/GPX/1/1\">\r\n"
         "<trk><trkseg><trkpt lat=\"45.1\" lon=\"6.1\"/></trkseg></trk>\r\n</gpx>\r\n",
         80},
        {"vide.rdn", "", std::nullopt},
        {"utf8.rdn",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<RANDONNEE>\n\t<ENTETE/>\n</RANDONNEE>\n",
         std::nullopt},
        {"ancien.rdn", std::string(itineraire_precedent), std::nullopt},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        dossier_temporaire dossier;
        ecrire_fichier(dossier / nom_piste, piste);
        ecrire_fichier(dossier / c.nom, c.contenu);
        std::string statut(statut_precedent);

        EXPECT_EQ(convertir_dans({dossier / nom_piste, dossier / c.nom}, statut), c.numero);

        EXPECT_EQ(lire_fichier(dossier / nom_piste), piste);
        EXPECT_EQ(dossier.noms(), (std::set<std::string>{std::string(nom_piste), c.nom}));
        if (c.numero) {
            EXPECT_EQ(statut, statut_precedent);
            EXPECT_EQ(lire_fichier(dossier / c.nom), c.contenu);
        } else {
            EXPECT_NE(lire_fichier(dossier / c.nom), c.contenu);
        }
    }
}

}  // namespace
}  // namespace trelvix::essais
