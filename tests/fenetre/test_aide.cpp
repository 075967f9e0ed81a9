#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "config_trelvix.h"
#include "conversion/erreurs/table_erreurs.h"
#include "conversion/messages.h"
#include "tests/commun/dossier_courant.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/nom_du_cas.h"
#include "tests/fenetre/boite_vue.h"
#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/guetteur_modal.h"
#include "tests/fenetre/texte_qt.h"
#include "window/commun/textes_fenetre.h"
#include "window/qt/chercher_aide.h"

namespace trelvix::essais {
namespace {

// The test program sits in a folder of its own, without a help page. While this lives, a copy
// of the build's page sits beside the test program, as it sits beside `trelvix`. The window
// tests run one at a time, so no other test sees it.
class page_a_cote_du_programme {
  public:
    page_a_cote_du_programme()
        : chemin_(QCoreApplication::applicationDirPath() + '/' + nom_page_aide) {
        // QFile::copy never replaces a file: a page already there is never removed.
        if (!QFile::copy(PAGE_AIDE_PROGRAMMES, chemin_))
            throw std::runtime_error("copie de la page d'aide vers " + chemin_.toStdString());
    }
    ~page_a_cote_du_programme() { QFile::remove(chemin_); }
    page_a_cote_du_programme(const page_a_cote_du_programme&) = delete;
    page_a_cote_du_programme& operator=(const page_a_cote_du_programme&) = delete;

  private:
    QString chemin_;
};

// True when `dossier` holds a help page.
bool tient_la_page(const QString& dossier) {
    return QFileInfo(dossier + '/' + nom_page_aide).exists();
}

// A folder's path as the current folder gives it back.
QString chemin_canonique(const dossier_temporaire& dossier) {
    return QDir(qt(dossier.chemin().string())).canonicalPath();
}

TEST(dossiers_aide, courant_programme_puis_donnees) {
    const QStringList attendus{QDir::currentPath(), QCoreApplication::applicationDirPath(),
                               qt(dossier_donnees)};
    EXPECT_EQ(dossiers_aide(), attendus);
    EXPECT_TRUE(qt(dossier_donnees).endsWith("/trelvix"));
}

// What a row gives a folder: "page", "dossier" (a folder named like the page), "absent" (the
// folder itself does not exist) or "rien".
struct recherche {
    const char* nom;
    const char* contenus[3];  // the current folder, the program's, the installed data's
    int trouvee;              // the folder whose page is given, -1 for none
};

const recherche recherches[] = {
    {"dans les trois", {"page", "page", "page"}, 0},
    {"à côté du programme", {"rien", "page", "page"}, 1},
    {"installée seulement", {"rien", "rien", "page"}, 2},
    {"nulle part", {"rien", "rien", "rien"}, -1},
    {"dossiers absents", {"absent", "absent", "absent"}, -1},
    {"un dossier à son nom", {"dossier", "dossier", "page"}, 2},
    {"courant seulement", {"page", "rien", "absent"}, 0},
};

// The path `chercher_aide` is given for a folder prepared as `contenu` asks.
QString preparer(const dossier_temporaire& dossier, std::string_view contenu) {
    if (contenu == "page") ecrire_fichier(dossier / nom_page_aide, "<html></html>");
    if (contenu == "dossier") std::filesystem::create_directory(dossier / nom_page_aide);
    if (contenu == "absent") return qt(dossier / "absent");
    return qt(dossier.chemin().string());
}

void verifier(const recherche& r) {
    dossier_temporaire dossiers[3];
    QStringList chemins;
    for (int i = 0; i < 3; ++i) chemins << preparer(dossiers[i], r.contenus[i]);

    const std::optional<QUrl> page = chercher_aide(chemins);

    if (r.trouvee < 0) {
        EXPECT_FALSE(page.has_value());
        return;
    }
    ASSERT_TRUE(page.has_value());
    ASSERT_TRUE(page->isLocalFile());
    EXPECT_EQ(page->toLocalFile(), chemins[r.trouvee] + '/' + nom_page_aide);
}

TEST(chercher_aide, premier_dossier_qui_tient_la_page) {
    for (const recherche& r : recherches) {
        SCOPED_TRACE(r.nom);
        verifier(r);
    }
}

// Started from any folder (a desktop menu starts it from home), the program finds the copy
// next to it; a page in the current folder comes first.
TEST(chercher_aide, depuis_un_autre_dossier) {
    // The build puts its page for Linux beside the programs: the source page without its
    // parts for Windows.
    const std::string page_linux = lire_fichier(PAGE_AIDE_PROGRAMMES);
    EXPECT_NE(page_linux.find("sudo apt install"), std::string::npos);
    EXPECT_EQ(page_linux.find("setup.exe"), std::string::npos);
    EXPECT_NE(lire_fichier(PAGE_AIDE_SOURCE).find("setup.exe"), std::string::npos);
    page_a_cote_du_programme copie;
    dossier_temporaire ailleurs;
    dossier_courant garde(ailleurs.chemin().string());
    const QString a_cote = QCoreApplication::applicationDirPath() + '/' + nom_page_aide;

    std::optional<QUrl> page = chercher_aide();
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->toLocalFile(), a_cote);

    ASSERT_NO_THROW(ecrire_fichier(ailleurs / nom_page_aide, "<html></html>"));
    page = chercher_aide();
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->toLocalFile(), chemin_canonique(ailleurs) + '/' + nom_page_aide);
}

// A folder name with blanks, "#", "%" or accents must reach the desktop unchanged, as one
// request.
TEST(demande_au_bureau, noms_de_dossier_particuliers) {
    dossier_temporaire racine;
    const std::string dossier = racine / "Mes traces #2 à 100% été";
    ASSERT_TRUE(std::filesystem::create_directory(dossier));
    ASSERT_NO_THROW(ecrire_fichier(dossier + '/' + nom_page_aide, "<html></html>"));
    dossier_courant ici(dossier);
    fenetre_essai fenetre;

    QTest::mouseClick(&fenetre.controle<QPushButton>("aide"), Qt::LeftButton);

    ASSERT_EQ(fenetre.bureau.demandes.size(), 1);
    EXPECT_EQ(fenetre.bureau.demandes[0].toLocalFile(),
              QDir(qt(dossier)).canonicalPath() + '/' + nom_page_aide);
}

// The help button asks the desktop for the page of the current folder, else for the copy
// beside the program, else for the installed one; with none, it asks nothing and says so.
struct ligne_bouton {
    const char* nom;
    bool page_dans_le_dossier_courant;
    bool page_a_cote_du_programme;
};

void PrintTo(const ligne_bouton& ligne, std::ostream* sortie) {
    *sortie << ligne.nom;
}

class bouton_aide : public testing::TestWithParam<ligne_bouton> {};

TEST_P(bouton_aide, demande_la_premiere_page_trouvee) {
    const ligne_bouton& ligne = GetParam();
    const bool page_attendue = ligne.page_dans_le_dossier_courant || ligne.page_a_cote_du_programme;
    if (!page_attendue && (tient_la_page(QCoreApplication::applicationDirPath()) ||
                           tient_la_page(qt(dossier_donnees))))
        GTEST_SKIP() << "une page d'aide est à côté des essais ou installée dans "
                     << dossier_donnees;
    std::optional<page_a_cote_du_programme> copie;
    if (ligne.page_a_cote_du_programme) copie.emplace();
    dossier_temporaire dossier;
    if (ligne.page_dans_le_dossier_courant) {
        ASSERT_NO_THROW(ecrire_fichier(dossier / nom_page_aide, "<html></html>"));
    }
    dossier_courant ici(dossier.chemin().string());
    fenetre_essai fenetre;
    // Without a page, nothing is asked of the desktop, and the error box says so.
    std::optional<boite_vue> vue;
    if (!page_attendue) fermer_boite_quand_elle_vient(vue, fenetre.controle<QLabel>("termine"));

    QTest::mouseClick(&fenetre.controle<QPushButton>("aide"), Qt::LeftButton);

    if (!page_attendue) {
        EXPECT_TRUE(fenetre.bureau.demandes.isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return vue.has_value(); }, delai_attente_ms));
        EXPECT_EQ(vue->texte, "Impossible d'ouvrir la page d'aide :\nAide_Trelvix.htm");
        return;
    }
    const QString attendue =
        (ligne.page_dans_le_dossier_courant ? chemin_canonique(dossier)
                                            : QCoreApplication::applicationDirPath()) +
        '/' + nom_page_aide;
    EXPECT_EQ(fenetre.bureau.demandes, QList<QUrl>{QUrl::fromLocalFile(attendue)});
    ASSERT_EQ(fenetre.bureau.demandes.size(), 1);
    const QUrl& demande = fenetre.bureau.demandes[0];
    EXPECT_TRUE(demande.isLocalFile());
    EXPECT_EQ(QFileInfo(demande.toLocalFile()).canonicalFilePath(),
              QFileInfo(attendue).canonicalFilePath());
}

INSTANTIATE_TEST_SUITE_P(lignes, bouton_aide,
                         testing::Values(ligne_bouton{"dossier_courant_d_abord", true, true},
                                         ligne_bouton{"a_cote_du_programme_seulement", false, true},
                                         ligne_bouton{"aucune_page", false, false}),
                         nom_du_cas);

TEST(adresse_site, adresse_http_valide) {
    const QUrl adresse(qt(adresse_site), QUrl::StrictMode);
    EXPECT_TRUE(adresse.isValid());
    EXPECT_EQ(adresse.scheme(), QString("http"));
    EXPECT_FALSE(adresse.host().isEmpty());
}

// Every text the program can show is explained on the page, word for word.
TEST(page_aide, explique_chaque_message) {
    const QString page = qt(lire_fichier(PAGE_AIDE_SOURCE));
    EXPECT_TRUE(page.contains("<meta charset=\"utf-8\"/>"));
    QStringList textes{qt(statut_termine),        qt(statut_choix_manquant),
                       "Erreur E/S n.",           "Conversion terminée ; aucun point de trace",
                       qt(texte_aide_impossible), qt(texte_lien_impossible)};
    for (const erreur_connue& erreur : table_erreurs())
        textes << QString::fromStdString(message_erreur(erreur.numero));
    for (const QString& texte : textes)
        EXPECT_TRUE(page.contains(texte)) << "absent de la page : " << texte.toStdString();
}

}  // namespace
}  // namespace trelvix::essais
