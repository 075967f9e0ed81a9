#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include "chercher_aide.h"
#include "config_trelvix.h"
#include "dossier_courant.h"
#include "dossier_temporaire.h"
#include "fenetre_essai.h"

namespace trelvix::essais {
namespace {

QString qt(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// True when `dossier` holds a help page.
bool tient_la_page(const QString& dossier) {
    return QFileInfo(dossier + '/' + nom_page_aide).exists();
}

// These tests run from a folder of their own, with no help page beside them (the build puts
// it only beside the programs): the current folder decides.
TEST(aide, demande_la_page_du_dossier_courant_et_rien_sans_page) {
    if (tient_la_page(QCoreApplication::applicationDirPath()) ||
        tient_la_page(QString::fromUtf8(dossier_donnees)))
        GTEST_SKIP() << "une page d'aide est à côté des essais ou installée dans "
                     << dossier_donnees;
    struct cas {
        const char* nom;
        bool page_dans_le_dossier_courant;
    };
    for (const cas& c : {cas{"page dans le dossier courant", true}, cas{"aucune page", false}}) {
        SCOPED_TRACE(c.nom);
        dossier_temporaire dossier;
        if (c.page_dans_le_dossier_courant) ecrire_fichier(dossier / nom_page_aide, "<html/>");
        dossier_courant ici(dossier.chemin().string());
        fenetre_essai fenetre;

        QTest::mouseClick(&fenetre.controle<QPushButton>("aide"), Qt::LeftButton);

        if (!c.page_dans_le_dossier_courant) {
            EXPECT_TRUE(fenetre.bureau.demandes.isEmpty());
            continue;
        }
        ASSERT_EQ(fenetre.bureau.demandes.size(), 1);
        const QUrl& demande = fenetre.bureau.demandes[0];
        EXPECT_TRUE(demande.isLocalFile());
        EXPECT_EQ(QFileInfo(demande.toLocalFile()).canonicalFilePath(),
                  QFileInfo(qt(dossier / nom_page_aide)).canonicalFilePath());
    }
}

}  // namespace
}  // namespace trelvix::essais
