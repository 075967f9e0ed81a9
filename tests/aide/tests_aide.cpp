/*
 * Checks where the help page is looked for and which addresses reach the desktop. A recorder takes
 * the place of the desktop for "file" and "http" addresses, so nothing opens on screen and each
 * request ends up in a list the tests compare. That list is emptied before every test and every
 * data row, which lets a test expect exactly its own requests. Slots ending in "_data" supply the
 * rows of the slot with the same name.
 */
#include "chercher_aide.h"
#include "config_trelvix.h"
#include "demande_shell.h"
#include "dossier_courant.h"
#include "messages.h"
#include "tform1.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using namespace trelvix;

// Takes the place of the desktop: keeps every address it is asked to open.
class enregistreur_demandes : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> demandes;
  public slots:
    void ouvrir(const QUrl& adresse) { demandes.append(adresse); }
};

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray lire(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// A short write counts as a failure. Opening for writing alone empties a file that already exists.
bool ecrire(const QString& chemin, const QByteArray& contenu) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(contenu) == contenu.size();
}

// Gives `dossier` what a row asks for: "page", "dossier" (a folder named like the page),
// "absent" (the folder itself does not exist) or "rien".
QString preparer(const QString& dossier, const QString& contenu) {
    const QString page = dossier + '/' + nom_page_aide;
    if (contenu == "page") ecrire(page, "<html></html>");
    if (contenu == "dossier") QDir(dossier).mkdir(nom_page_aide);
    if (contenu == "absent") return dossier + "/absent";
    return dossier;
}

}  // namespace

class tests_aide : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Qt calls the slot by its name, so "ouvrir" must remain a slot taking one QUrl. Other
        // schemes are not redirected: an "https" address would go to the real desktop.
        QDesktopServices::setUrlHandler("file", &bureau_, "ouvrir");
        QDesktopServices::setUrlHandler("http", &bureau_, "ouvrir");
    }
    void cleanupTestCase() {
        // Qt keeps only a pointer to the recorder, so the handlers are removed while bureau_ still
        // exists.
        QDesktopServices::unsetUrlHandler("file");
        QDesktopServices::unsetUrlHandler("http");
    }
    void init() { bureau_.demandes.clear(); }

    void ordre_des_dossiers() {
        // The order matters: the first folder that holds the page wins.
        const QStringList attendus{QDir::currentPath(), QCoreApplication::applicationDirPath(),
                                   QString::fromUtf8(dossier_donnees)};
        QCOMPARE(dossiers_aide(), attendus);
        QVERIFY(QString::fromUtf8(dossier_donnees).endsWith("/trelvix"));
    }

    void recherche_data() {
        QTest::addColumn<QString>("courant");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("donnees");
        QTest::addColumn<int>("trouvee");  // the folder whose page is given, -1 for none
        QTest::newRow("dans les trois") << "page"
                                        << "page"
                                        << "page" << 0;
        QTest::newRow("à côté du programme") << "rien"
                                             << "page"
                                             << "page" << 1;
        QTest::newRow("installée seulement") << "rien"
                                             << "rien"
                                             << "page" << 2;
        QTest::newRow("nulle part") << "rien"
                                    << "rien"
                                    << "rien" << -1;
        QTest::newRow("dossiers absents") << "absent"
                                          << "absent"
                                          << "absent" << -1;
        // A folder bearing the page's name must not pass for the page: the first two places have
        // one, yet the answer is the third, index 2.
        QTest::newRow("un dossier à son nom") << "dossier"
                                              << "dossier"
                                              << "page" << 2;
        QTest::newRow("courant seulement") << "page"
                                           << "rien"
                                           << "absent" << 0;
    }
    void recherche() {
        QFETCH(QString, courant);
        QFETCH(QString, executable);
        QFETCH(QString, donnees);
        QFETCH(int, trouvee);
        // Each folder is deleted with its object, so all three must outlive the search.
        QTemporaryDir dossiers[3];
        const QString contenus[3] = {courant, executable, donnees};
        QStringList chemins;
        // The paths keep the order of the columns, so `trouvee` serves directly as an index into
        // them.
        for (int i = 0; i < 3; ++i) chemins << preparer(dossiers[i].path(), contenus[i]);

        const std::optional<QUrl> page = chercher_aide(chemins);

        if (trouvee < 0) {
            QVERIFY(!page);
            return;
        }
        // QVERIFY leaves the test function when it fails, so the lines below can use the value of
        // the optional.
        QVERIFY(page);
        QVERIFY(page->isLocalFile());
        QCOMPARE(page->toLocalFile(), chemins[trouvee] + '/' + nom_page_aide);
    }

    // Started from any folder (a desktop menu starts it from home), the program finds the
    // copy next to it; a page in the current folder comes first.
    void depuis_un_autre_dossier() {
        QTemporaryDir ailleurs;
        // Declared after `ailleurs`, so it is destroyed first, before the temporary folder is
        // removed.
        essais::dossier_courant garde(ailleurs.path().toStdString());
        const QString a_cote = QCoreApplication::applicationDirPath() + '/' + nom_page_aide;

        std::optional<QUrl> page = chercher_aide();
        QVERIFY(page);
        QCOMPARE(page->toLocalFile(), a_cote);
        // Finding a page is not enough: the copy must have the same bytes as the source page.
        QCOMPARE(lire(a_cote), lire(PAGE_AIDE_SOURCE));

        QVERIFY(ecrire(ailleurs.filePath(nom_page_aide), "<html></html>"));
        page = chercher_aide();
        QVERIFY(page);
        // The canonical path is needed because the temporary folder may be reached through a
        // symbolic link, while the current folder is reported with links resolved.
        QCOMPARE(page->toLocalFile(), QDir(ailleurs.path()).canonicalPath() + '/' + nom_page_aide);
    }

    // The help button asks for the page of the current folder, else for the copy beside the
    // program (this test sits beside the programs, with the build's copy).
    void bouton_aide_data() {
        QTest::addColumn<bool>("page_dans_le_dossier_courant");
        QTest::newRow("page dans le dossier courant") << true;
        QTest::newRow("page à côté du programme seulement") << false;
    }
    void bouton_aide() {
        QFETCH(bool, page_dans_le_dossier_courant);
        QTemporaryDir ailleurs;
        const QString dossier = QDir(ailleurs.path()).canonicalPath();
        if (page_dans_le_dossier_courant)
            QVERIFY(ecrire(dossier + '/' + nom_page_aide, "<html></html>"));
        essais::dossier_courant garde(dossier.toStdString());
        etat_selection selection;
        TForm1 Form1(selection);

        // The button is found by its object name, so renaming it in the form breaks this test. The
        // request is expected by the time click() returns, as no event loop runs before the
        // comparison.
        Form1.findChild<QPushButton*>("aide")->click();

        const QString attendue =
            (page_dans_le_dossier_courant ? dossier : QCoreApplication::applicationDirPath()) +
            '/' + nom_page_aide;
        // Comparing the whole list also catches a second request for the same click.
        QCOMPARE(bureau_.demandes, QList<QUrl>{QUrl::fromLocalFile(attendue)});
    }

    // A folder name with blanks, "#", "%" or accents must reach the desktop unchanged.
    void noms_de_dossier_particuliers() {
        QTemporaryDir racine;
        // Read as the text of an address, "#" would start a fragment and "%" an escape, and the
        // path would be cut or changed. The name therefore has to be encoded on the way out and
        // decoded again by toLocalFile().
        const QString dossier = racine.filePath("Mes traces #2 à 100% été");
        QVERIFY(QDir().mkpath(dossier));
        QVERIFY(ecrire(dossier + '/' + nom_page_aide, "<html></html>"));

        const std::optional<QUrl> page = chercher_aide({dossier});
        QVERIFY(page);
        demander_shell(*page);

        QCOMPARE(bureau_.demandes.size(), 1);
        QCOMPARE(bureau_.demandes[0].toLocalFile(), dossier + '/' + nom_page_aide);
    }

    void une_demande_par_appel_data() {
        QTest::addColumn<QUrl>("adresse");
        QTest::newRow("page d'aide") << QUrl::fromLocalFile("/tmp/Aide_Trelvix.htm");
        // A page that does not exist is still requested: demander_shell() is expected to pass the
        // address on without looking for the file.
        QTest::newRow("page absente") << QUrl::fromLocalFile("/nulle/part/Aide_Trelvix.htm");
        QTest::newRow("site du fabricant") << QUrl(QString::fromUtf8(adresse_site));
    }
    void une_demande_par_appel() {
        QFETCH(QUrl, adresse);
        demander_shell(adresse);
        QCOMPARE(bureau_.demandes, QList<QUrl>{adresse});
    }

    void adresse_du_site() {
        // Strict mode refuses a malformed address, where the default mode would try to repair it.
        const QUrl adresse(QString::fromUtf8(adresse_site), QUrl::StrictMode);
        QVERIFY(adresse.isValid());
        QCOMPARE(adresse.scheme(), QString("http"));
        QVERIFY(!adresse.host().isEmpty());
    }

    // Every text the program can show is explained on the page, word for word.
    void la_page_explique_chaque_message() {
        const QString page = QString::fromUtf8(lire(PAGE_AIDE_SOURCE));
        // The declared charset must match the UTF-8 decoding used here, or a browser could show
        // the accents differently from the texts compared below.
        QVERIFY(page.contains("<meta charset=\"utf-8\"/>"));
        QStringList textes{QString::fromUtf8(statut_termine),
                           QString::fromUtf8(statut_choix_manquant), "Erreur E/S n."};
        // A number is checked only if it is listed here, so a new error message needs its number
        // added.
        for (int numero : {2, 3, 4, 5, 6, 8, 32, 112, 206, 223, 1117, 31})
            textes << QString::fromStdString(message_erreur(numero));
        // The test stops at the first text not found, and the failure names it.
        for (const QString& texte : textes)
            QVERIFY2(page.contains(texte), qPrintable("absent de la page : " + texte));
    }

  private:
    enregistreur_demandes bureau_;
};

// The include below brings in the code moc generates for the Q_OBJECT classes, which is needed
// here because they are defined in a source file and not in a header.
QTEST_MAIN(tests_aide)
#include "tests_aide.moc"
