#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "conversion/messages.h"
#include "tests/commun/avec_chemin.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/fenetre/boite_vue.h"
#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/guetteur_modal.h"
#include "tests/fenetre/pilote_dialogue.h"
#include "tests/fenetre/texte_qt.h"

namespace trelvix::essais {
namespace {

// Presses a button that opens a dialog, with `geste` ready for the dialog.
void ouvrir(fenetre_essai& fenetre, const char* bouton, std::function<void(QFileDialog&)> geste) {
    // The gesture has to be registered before the click, because the dialog is modal and runs
    // while the click is being handled. Callers read the selection as soon as this function
    // returns, and their gestures capture local variables by reference, so a gesture must end by
    // closing the dialog.
    quand_dialogue_ouvert(std::move(geste));
    QTest::mouseClick(&fenetre.controle<QPushButton>(bouton), Qt::LeftButton);
}

// The status line as a finished run leaves it, so that a handler must empty it.
void statut_d_une_conversion(QLabel& termine) {
    termine.setText(qt(statut_termine));
    // Widens the label to fit the text. Without this, the later check that the width is back to 3
    // could pass even if the handler cleared the text and left the size alone.
    termine.adjustSize();
}

// A home folder of the test's own, with or without a documents folder, for as long as it lives.
class maison_provisoire {
  public:
    // The members are initialised before this body runs, so the old values of both variables are
    // already saved when they are overwritten here. With XDG_CONFIG_HOME unset, the lookup of the
    // user's folders falls back to .config under HOME, which keeps the real user's settings out of
    // the test.
    explicit maison_provisoire(bool avec_documents) {
        if (avec_documents) QDir().mkpath(QString::fromStdString(maison_ / "Documents"));
        qputenv("HOME", QByteArray::fromStdString(maison_.chemin().string()));
        qunsetenv("XDG_CONFIG_HOME");
    }
    // The environment is restored here, before the members are destroyed, so HOME no longer names
    // the temporary folder by the time that folder's object goes away. A null saved value means
    // XDG_CONFIG_HOME was not set, and it is then left unset.
    ~maison_provisoire() {
        qputenv("HOME", ancienne_maison_);
        if (!ancien_xdg_.isNull()) qputenv("XDG_CONFIG_HOME", ancien_xdg_);
    }
    std::string operator/(std::string_view nom) const { return maison_ / nom; }

  private:
    QByteArray ancienne_maison_ = qgetenv("HOME");
    QByteArray ancien_xdg_ =
        qEnvironmentVariableIsSet("XDG_CONFIG_HOME") ? qgetenv("XDG_CONFIG_HOME") : QByteArray();
    dossier_temporaire maison_;
};

// What an opened dialog showed, seen from inside it.
struct dialogue_vu {
    // Points to the window's own dialog, not to a copy, so it may be followed after the dialog has
    // closed but only while the window is alive.
    QFileDialog* dialogue = nullptr;
    QString titre;
    QStringList types;
    QString type;
    QString nom;
    QString dossier;
    Qt::WindowModality modalite = Qt::NonModal;
    // The status line as read while the dialog is up, which tells a handler that clears it before
    // opening from one that clears it afterwards.
    QString statut;
    // Size and place are those of the frame, title bar included, so that both can go into the same
    // placement formula.
    QSize taille;
    QPoint place;
};

// Wraps `puis` so that the dialog is recorded first and acted on second; in the other order the
// gesture's own typing, resizing or closing would be what is recorded. `vu` and `termine` are held
// by reference and must outlive the opening. `vu` stays empty if no dialog came, hence the
// has_value assertions before it is read.
std::function<void(QFileDialog&)> noter(std::optional<dialogue_vu>& vu, const QLabel& termine,
                                        std::function<void(QFileDialog&)> puis) {
    return [&vu, &termine, puis = std::move(puis)](QFileDialog& d) {
        vu = dialogue_vu{&d,
                         d.windowTitle(),
                         types_affiches(d),
                         type_affiche(d),
                         nom_affiche(d),
                         d.directory().absolutePath(),
                         d.windowModality(),
                         termine.text(),
                         d.frameGeometry().size(),
                         d.frameGeometry().topLeft()};
        puis(d);
    };
}

// --- The dialogs' settings, at their first opening.

TEST(dialogues, bouton_ouvre_son_dialogue_vide_l_etat) {
    const struct {
        const char* bouton;
        const char* dialogue;
        const char* titre;
        QStringList types;
        QFileDialog::AcceptMode mode;
    } cas[] = {
        {"PCX5",
         "OpenDialog1",
         "Choix PCX5",
         {"PCX5 txt", "PCX5 trk", "GPX", "IGN Rando"},
         QFileDialog::AcceptOpen},
        {"IGN_Rando",
         "SaveDialog1",
         "Fichier IGN Rando",
         {"Itinéraire IGN Rando (*.rdn)", "GPX (*.gpx)"},
         QFileDialog::AcceptSave},
    };
    // Each with and without a documents folder in the home folder.
    for (const auto& c : cas) {
        for (const bool documents : {true, false}) {
            SCOPED_TRACE(std::string(c.bouton) +
                         (documents ? " avec Documents" : " sans Documents"));
            maison_provisoire maison(documents);
            fenetre_essai fenetre;
            auto& termine = fenetre.controle<QLabel>("termine");
            auto& bouton = fenetre.controle<QPushButton>(c.bouton);
            statut_d_une_conversion(termine);
            bouton.setFocus();
            std::optional<dialogue_vu> vu;
            quand_dialogue_ouvert(noter(vu, termine, annuler_par_echap));
            QTest::keyClick(&bouton, Qt::Key_Return);  // as a person would, from the keyboard

            ASSERT_TRUE(vu.has_value());
            EXPECT_EQ(vu->dialogue, &fenetre.controle<QFileDialog>(c.dialogue));
            EXPECT_EQ(vu->dialogue->parentWidget(), &fenetre.Form1);
            EXPECT_EQ(vu->titre, c.titre);
            EXPECT_EQ(vu->types, c.types);  // the labels, not the patterns
            EXPECT_EQ(vu->type, c.types.first());
            EXPECT_EQ(vu->nom, "");
            EXPECT_EQ(vu->dossier, QDir::cleanPath(qt(maison / (documents ? "Documents" : ""))));
            EXPECT_EQ(vu->modalite, Qt::ApplicationModal);
            EXPECT_EQ(vu->statut, "");
            const QFileDialog& d = *vu->dialogue;
            EXPECT_EQ(d.acceptMode(), c.mode);
            EXPECT_EQ(d.fileMode(), QFileDialog::AnyFile);
            EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_TRUE(d.testOption(QFileDialog::DontConfirmOverwrite));
            EXPECT_FALSE(d.testOption(QFileDialog::ReadOnly));
            EXPECT_EQ(d.defaultSuffix(), "");
            EXPECT_TRUE(d.isSizeGripEnabled());

            // Closed: the status line stays empty, the window is active again with its focus.
            EXPECT_EQ(termine.text(), "");
            EXPECT_EQ(termine.width(), 3);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return fenetre.Form1.isActiveWindow(); }, delai_attente_ms));
            EXPECT_EQ(QApplication::focusWidget(), &bouton);
        }
    }
}

// --- What each handler writes, after the user's gestures in the dialog.

struct ouverture {
    bool accepter;    // else cancel, after typing into the name box
    std::string nom;  // typed into the name box; "@" stands for the test's folder
};

// One scenario: all its openings are played in turn in the same window, and only the state after
// the last one is compared. This is how a cancel following an accepted choice is covered.
struct cas_choix {
    const char* titre;
    const char* bouton;
    std::vector<ouverture> ouvertures;
    std::string chemin;  // chemin_PCX5 or chemin_IGN afterwards, "@" as above
    bool choisi;
};

const cas_choix choix[] = {
    {"annuler le premier PCX5", "PCX5", {{false, "@/trace.txt"}}, "", false},
    {"annuler le premier IGN", "IGN_Rando", {{false, "@/itineraire"}}, "", false},
    {"un fichier PCX5 existant", "PCX5", {{true, "@/trace.txt"}}, "@/trace.txt", true},
    {"un PCX5 absent dans un dossier absent",
     "PCX5",
     {{true, "@/absent/trace.trk"}},
     "@/absent/trace.trk",
     true},
    {"un nom IGN sans extension", "IGN_Rando", {{true, "@/itineraire"}}, "@/itineraire.rdn", true},
    {"un .rdn existant, remplacé sans question, sans second .rdn",
     "IGN_Rando",
     {{true, "@/existant.rdn"}},
     "@/existant.rdn",
     true},
    {"un nom IGN fini par .RDN ou .Rdn",
     "IGN_Rando",
     {{true, "@/ITINERAIRE.Rdn"}},
     "@/ITINERAIRE.Rdn",
     true},
    {"un nom IGN où .rdn n'est pas la fin",
     "IGN_Rando",
     {{true, "@/itineraire.rdn.txt"}},
     "@/itineraire.rdn.txt.rdn",
     true},
    {"un nom IGN fini par rdn sans point", "IGN_Rando", {{true, "@/cardn"}}, "@/cardn.rdn", true},
    {"annuler après avoir choisi le PCX5",
     "PCX5",
     {{true, "@/trace.txt"}, {false, "@/autre.txt"}},
     "@/trace.txt",
     true},
    {"annuler après avoir choisi l'IGN",
     "IGN_Rando",
     {{true, "@/itineraire"}, {false, "@/autre"}},
     "@/itineraire.rdn",
     true},
    {"choisir deux fois l'IGN",
     "IGN_Rando",
     {{true, "@/itineraire"}, {true, "@/r2"}},
     "@/r2.rdn",
     true},
};

TEST(dialogues, geste_donne_chemin_drapeau_champ_etat) {
    for (const cas_choix& c : choix) {
        SCOPED_TRACE(c.titre);
        dossier_temporaire dossier;
        ecrire_fichier(dossier / "trace.txt", "");
        ecrire_fichier(dossier / "existant.rdn", "ancien");
        fenetre_essai fenetre;
        const bool pcx5 = std::string(c.bouton) == "PCX5";
        auto& champ = fenetre.controle<QLineEdit>(pcx5 ? "choix_PCX5" : "choix_IGN");
        auto& autre_champ = fenetre.controle<QLineEdit>(pcx5 ? "choix_IGN" : "choix_PCX5");
        auto& termine = fenetre.controle<QLabel>("termine");
        // The other side holds a choice of its own, which must stay: for a track, an itinéraire
        // named in its dialog, which no proposal replaces.
        std::string autre_attendu = "/ailleurs";
        if (pcx5) {
            autre_attendu = dossier / "ailleurs.rdn";
            ouvrir(fenetre, "IGN_Rando",
                   [&](QFileDialog& d) { taper_nom_et_entree(d, qt(dossier / "ailleurs")); });
        } else {
            fenetre.selection.chemin_PCX5 = autre_attendu;
            fenetre.selection.choisi_PCX5 = true;
            autre_champ.setText(qt(autre_attendu));
        }
        const QString dossier_courant = QDir::currentPath();

        for (const ouverture& o : c.ouvertures) {
            statut_d_une_conversion(termine);
            champ.setText("tapé à la main");  // gone once the dialog has closed
            const QString nom = qt(avec_chemin(o.nom, dossier.chemin().string()));
            ouvrir(fenetre, c.bouton, [&o, nom](QFileDialog& d) {
                if (o.accepter) {
                    taper_nom_et_entree(d, nom);
                } else {
                    QTest::keyClicks(&d, "brouillon");
                    annuler_par_echap(d);
                }
            });
            ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "le dialogue reste ouvert";
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "une liste reste ouverte";
        }

        const std::string attendu = avec_chemin(c.chemin, dossier.chemin().string());
        EXPECT_EQ(pcx5 ? fenetre.selection.chemin_PCX5 : fenetre.selection.chemin_IGN, attendu);
        EXPECT_EQ(pcx5 ? fenetre.selection.choisi_PCX5 : fenetre.selection.choisi_IGN, c.choisi);
        EXPECT_EQ(champ.text(), qt(attendu));
        EXPECT_EQ(termine.text(), "");
        EXPECT_EQ(termine.width(), 3);
        EXPECT_EQ(pcx5 ? fenetre.selection.chemin_IGN : fenetre.selection.chemin_PCX5,
                  autre_attendu);
        EXPECT_TRUE(pcx5 ? fenetre.selection.choisi_IGN : fenetre.selection.choisi_PCX5);
        EXPECT_EQ(autre_champ.text(), qt(autre_attendu));
        EXPECT_EQ(lire_fichier(dossier / "existant.rdn"), "ancien");
        EXPECT_EQ(QDir::currentPath(), dossier_courant);
    }
}

// A path made of folders under the test's folder, `longueur` bytes long in all.
std::string chemin_de_longueur(const dossier_temporaire& dossier, std::size_t longueur) {
    // Each turn adds 11 bytes while more than 11 are still wanted, which leaves 1 to 11 bytes for
    // the final name. From a 20-byte folder to a length of 50, the path grows to 31, then 42, and
    // 8 letters finish it. `longueur` must exceed the folder's own length, or the unsigned
    // subtraction wraps round. The short components keep each name far below the usual 255-byte
    // limit, so only the total length is tested. The folders are not created.
    std::string chemin = dossier / "";
    while (chemin.size() + 11 < longueur) chemin += "dossier_10/";
    chemin += std::string(longueur - chemin.size(), 'n');
    return chemin;
}

// Puts `nom` into the name box as a paste does, then presses Enter there.
void coller_nom_et_entree(QFileDialog& d, const QString& nom) {
    // "fileNameEdit" is the name Qt's own non-native dialog gives its name box, so this depends on
    // DontUseNativeDialog being set. A failed ASSERT in this helper returns from the helper alone,
    // and the calling gesture carries on.
    auto* champ = d.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(champ, nullptr);
    QGuiApplication::clipboard()->setText(nom);
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return champ->text() == nom; }, delai_attente_ms));
    // Pasting can bring up the list of completions, and an open popup holds the keyboard. Enter is
    // therefore sent to the popup when there is one, as it would be for a real key press.
    QWidget* liste = QApplication::activePopupWidget();
    QTest::keyClick(liste != nullptr ? liste : champ, Qt::Key_Return);
}

// Any path the system accepts is taken, up to PATH_MAX with its terminating null; a longer one
// is refused with a message that says why, the dialog staying open, and cancelling it then
// keeps the earlier choice, as any cancel does.
TEST(dialogues, chemin_long_pris_ou_refuse_clairement) {
    // PATH_MAX counts the terminating null, so PATH_MAX - 1 is the longest path taken and PATH_MAX
    // the shortest one refused. Where PATH_MAX is 4096, that means 4095 bytes pass and 4096 do
    // not.
    const std::size_t longueurs[] = {259, 260, 1024, PATH_MAX - 1, PATH_MAX, PATH_MAX + 100};
    for (const char* bouton : {"PCX5", "IGN_Rando"}) {
        for (const std::size_t longueur : longueurs) {
            SCOPED_TRACE(std::string(bouton) + " " + std::to_string(longueur));
            dossier_temporaire dossier;
            fenetre_essai fenetre;
            const std::string premier = dossier / "premier";
            const std::string long_chemin = chemin_de_longueur(dossier, longueur);
            ASSERT_EQ(long_chemin.size(), longueur);
            const bool pris = longueur < PATH_MAX;

            // Makes an earlier choice in the same window, so that cancelling after a refusal has
            // something to fall back on.
            ouvrir(fenetre, bouton, [&](QFileDialog& d) { taper_nom_et_entree(d, qt(premier)); });
            std::optional<QString> message;
            std::optional<bool> ouvert_apres;
            ouvrir(fenetre, bouton, [&](QFileDialog& d) {
                if (!pris) {
                    // The watcher is set up before Enter is pressed, since the message box may
                    // come up while that key is still being handled. Its gesture keeps the text,
                    // then closes the box so that the dialog underneath can be used again.
                    new guetteur_modal(
                        boite_attendue,
                        [&](QDialog& boite) {
                            message = static_cast<QMessageBox&>(boite).text();
                            QTest::keyClick(&boite, Qt::Key_Enter);
                        },
                        true);
                }
                coller_nom_et_entree(d, qt(long_chemin));
                if (pris) return;
                ASSERT_TRUE(QTest::qWaitFor([&] { return message.has_value(); }, delai_attente_ms));
                // Read once the message has been dealt with and before Escape, the only moment
                // that tells whether the refusal left the dialog open.
                ouvert_apres = d.isVisible();
                annuler_par_echap(d);
            });

            const std::string garde = pris ? long_chemin : premier;
            const bool pcx5 = std::string(bouton) == "PCX5";
            EXPECT_EQ(pcx5 ? fenetre.selection.chemin_PCX5 : fenetre.selection.chemin_IGN,
                      pcx5 ? garde : garde + ".rdn");
            EXPECT_TRUE(pcx5 ? fenetre.selection.choisi_PCX5 : fenetre.selection.choisi_IGN);
            if (pris) {
                EXPECT_FALSE(message.has_value());
            } else {
                ASSERT_TRUE(message.has_value());
                EXPECT_EQ(*message,
                          QString("Chemin trop long : %1 octets, le système en accepte au plus "
                                  "%2.\nChoisissez un nom ou un dossier plus court.")
                              .arg(longueur)
                              .arg(PATH_MAX - 1));
                EXPECT_EQ(ouvert_apres, std::optional<bool>(true));
            }
        }
    }
}

// Each opening reads the folder anew in the background; a long one may still be being read when
// a quick person has typed a name and pressed Enter. The name typed is the one taken, whether the
// folder's list and the list that completes the name fill before, during or after the typing.
TEST(dialogues, nom_tape_pendant_la_lecture_est_pris) {
    dossier_temporaire dossier;
    // So many files make the background reading last long enough to overlap with the typing.
    for (int i = 0; i < 1500; ++i)
        ecrire_fichier(dossier / ("itineraire_" + std::to_string(i) + ".rdn"), "");
    for (const char* bouton : {"PCX5", "IGN_Rando"}) {
        SCOPED_TRACE(bouton);
        fenetre_essai fenetre;
        const bool pcx5 = std::string(bouton) == "PCX5";
        // Kept in that folder, so that every later opening shows it.
        ouvrir(fenetre, bouton,
               [&](QFileDialog& d) { taper_nom_et_entree(d, qt(dossier / "premier")); });
        for (int essai = 0; essai < 2; ++essai) {
            // "itineraire_0_nouvelle" starts like the existing "itineraire_0.rdn", so completion
            // has candidates for most of the typing, yet the full name is not in the folder. If a
            // completion or a late refresh replaced the typed text, the stored path would differ.
            const std::string nom = dossier / ("itineraire_" + std::to_string(essai) + "_nouvelle");
            quand_dialogue_actif([&](QFileDialog& d) { taper_nom_et_entree(d, qt(nom)); });
            QTest::mouseClick(&fenetre.controle<QPushButton>(bouton), Qt::LeftButton);
            EXPECT_EQ(pcx5 ? fenetre.selection.chemin_PCX5 : fenetre.selection.chemin_IGN,
                      pcx5 ? nom : nom + ".rdn");
        }
    }
}

// --- The save dialog's type is the format written.

// The itinéraire's type adds ".rdn" to a name without it, GPX's ".gpx"; Exporter then writes the
// format of the type chosen.
TEST(dialogues, type_gpx_ecrit_un_gpx) {
    const struct {
        bool gpx;
        const char* nom;
        const char* chemin;
        const char* debut;
    } cas[] = {
        {false, "sortie", "sortie.rdn", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r"},
        {false, "sortie.gpx", "sortie.gpx.rdn",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r"},
        {true, "sortie", "sortie.gpx", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
        {true, "sortie.GPX", "sortie.GPX", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
        {true, "sortie.rdn", "sortie.rdn.gpx", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.gpx ? "GPX " : "itinéraire ") + c.nom);
        dossier_temporaire dossier;
        fenetre_essai fenetre;
        ecrire_fichier(dossier / "trace.txt", "T  N45.1234567 E006.1234567 \r\n");
        fenetre.Form1.choisir_trace(dossier / "trace.txt");
        ouvrir(fenetre, "IGN_Rando", [&](QFileDialog& d) {
            if (c.gpx) choisir_type_suivant(d);
            taper_nom_et_entree(d, qt(dossier / c.nom));
        });
        EXPECT_EQ(fenetre.selection.chemin_IGN, dossier / c.chemin);

        QTest::mouseClick(&fenetre.controle<QPushButton>("Exporter"), Qt::LeftButton);

        EXPECT_EQ(fenetre.controle<QLabel>("termine").text(), qt(statut_termine));
        const std::string ecrit = lire_fichier(dossier / c.chemin);
        EXPECT_EQ(ecrit.substr(0, ecrit.find('\n')), c.debut);
    }
}

// --- What the next opening shows.

TEST(dialogues, reouverture_montre_nom_et_type_gardes) {
    const struct {
        const char* bouton;
        const char* nom;  // accepted at the first opening; nullptr: cancelled
        bool type_suivant;
        const char* nom_montre;
        const char* type_montre;
    } cas[] = {
        {"PCX5", "trace.trk", true, "trace.trk", "PCX5 trk"},
        {"PCX5", "trace.txt", false, "trace.txt", "PCX5 txt"},
        {"PCX5", nullptr, true, "", "PCX5 txt"},
        {"IGN_Rando", "itineraire", false, "itineraire", "Itinéraire IGN Rando (*.rdn)"},
        {"IGN_Rando", "itineraire.txt", false, "itineraire.txt", "Itinéraire IGN Rando (*.rdn)"},
        {"IGN_Rando", nullptr, false, "", "Itinéraire IGN Rando (*.rdn)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.bouton) + " " + (c.nom ? c.nom : "annulé"));
        dossier_temporaire dossier;
        fenetre_essai fenetre;
        auto& termine = fenetre.controle<QLabel>("termine");
        const QString chemin = qt(dossier / (c.nom ? c.nom : "brouillon"));
        ouvrir(fenetre, c.bouton, [&](QFileDialog& d) {
            if (c.type_suivant) choisir_type_suivant(d);
            if (c.nom) {
                taper_nom_et_entree(d, chemin);
            } else {
                QTest::keyClicks(&d, "brouillon");
                annuler_par_echap(d);
            }
        });
        // Twice more: each time the user changes the name and the type, then cancels.
        std::optional<dialogue_vu> vus[2];
        for (auto& vu : vus) {
            ouvrir(fenetre, c.bouton, noter(vu, termine, [](QFileDialog& d) {
                       choisir_type_suivant(d);
                       QTest::keyClicks(&d, "x");
                       annuler_par_echap(d);
                   }));
        }
        for (const auto& vu : vus) {
            SCOPED_TRACE(&vu == &vus[0] ? "deuxième ouverture" : "troisième ouverture");
            ASSERT_TRUE(vu.has_value());
            EXPECT_EQ(vu->nom, c.nom_montre);
            EXPECT_EQ(vu->type, c.type_montre);
            if (c.nom) {
                EXPECT_EQ(vu->dossier, qt(dossier.chemin().string()));
            }
        }
    }
}

// --- Placement on the monitor of the main window.

TEST(dialogues, ouverture_place_sans_changer_la_taille) {
    for (const char* bouton : {"PCX5", "IGN_Rando"}) {
        SCOPED_TRACE(bouton);
        fenetre_essai fenetre;
        auto& termine = fenetre.controle<QLabel>("termine");
        const QRect moniteur = fenetre.Form1.screen()->geometry();
        std::optional<dialogue_vu> premier;
        std::optional<dialogue_vu> second;
        QSize taille_choisie;
        // The user moves and resizes the dialog, then cancels.
        ouvrir(fenetre, bouton, noter(premier, termine, [&taille_choisie](QFileDialog& d) {
                   // setGeometry sets the area inside the frame, so the size is read back from
                   // frameGeometry to compare like with like. The position (3, 5) is there to be
                   // forgotten at the next opening.
                   d.setGeometry(3, 5, 501, 352);
                   taille_choisie = d.frameGeometry().size();
                   annuler_par_echap(d);
               }));
        ouvrir(fenetre, bouton, noter(second, termine, annuler_par_echap));

        ASSERT_TRUE(premier.has_value());
        ASSERT_TRUE(second.has_value());
        // The dialog is centred across the monitor, with a third of the spare height above it. A
        // 600 × 400 frame on a 1920 × 1080 monitor at (0, 0) goes to x = (1920 - 600) / 2 = 660
        // and y = (1080 - 400) / 3 = 226. Adding left() and top() keeps this right on a monitor
        // that does not start at the origin.
        EXPECT_EQ(premier->place,
                  QPoint(moniteur.left() + (moniteur.width() - premier->taille.width()) / 2,
                         moniteur.top() + (moniteur.height() - premier->taille.height()) / 3));
        // A cancelled dialog keeps the size the user gave it but not the place, which is worked
        // out again from the new size.
        EXPECT_EQ(second->taille, taille_choisie);
        EXPECT_EQ(second->place,
                  QPoint(moniteur.left() + (moniteur.width() - taille_choisie.width()) / 2,
                         moniteur.top() + (moniteur.height() - taille_choisie.height()) / 3));
    }
}

// --- The whole road from the window.

TEST(dialogues, les_fichiers_choisis_servent_a_exporter) {
    dossier_temporaire dossier;
    ecrire_fichier(dossier / "trace.txt", "H  ENTETE\r\nT  N45.1234567 E006.1234567 suite\r\n");
    fenetre_essai fenetre;
    auto& Exporter = fenetre.controle<QPushButton>("Exporter");
    auto& termine = fenetre.controle<QLabel>("termine");
    ouvrir(fenetre, "PCX5",
           [&](QFileDialog& d) { taper_nom_et_entree(d, qt(dossier / "trace.txt")); });

    // The output cancelled: the proposal beside the track stays.
    ouvrir(fenetre, "IGN_Rando", annuler_par_echap);
    EXPECT_EQ(fenetre.selection.chemin_IGN, dossier / "trace.rdn");
    EXPECT_FALSE(existe(".rdn"));

    ouvrir(fenetre, "IGN_Rando",
           [&](QFileDialog& d) { taper_nom_et_entree(d, qt(dossier / "itineraire")); });
    EXPECT_EQ(termine.text(), "");
    QTest::mouseClick(&Exporter, Qt::LeftButton);
    EXPECT_EQ(termine.text(), qt(statut_termine));
    EXPECT_EQ(lire_fichier(dossier / "itineraire.rdn"),
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
              "<RANDONNEE>\r\n<ENTETE>\r\n<VERSION_XML>1.1</VERSION_XML>\r\n"
              "<VERSION_BASE>TFR0201</VERSION_BASE>\r\n</ENTETE>\r\n<INFORMATIONS>\r\n"
              "<NB_ETAPES>1</NB_ETAPES>\r\n</INFORMATIONS>\r\n"
              "<ETAPE>\r\n<POSITION>45.1234567,+006.1234567</POSITION>\r\n</ETAPE>\r\n"
              "</RANDONNEE>\r\n");
}

// The finding this mends: track A converted into its itinéraire, track B chosen, Exporter
// replaced A's itinéraire with B. Each track now proposes its own, which the save dialog opens
// on; a name given there is used by the next conversion before any proposal replaces it.
TEST(dialogues, chaque_trace_propose_son_itineraire) {
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier / "autres");
    ecrire_fichier(dossier / "a.txt", "T  N45.1234567 E006.1234567\r\n");
    ecrire_fichier(dossier / "autres/b.gpx",
                   "<gpx><trk><trkseg><trkpt lat=\"45.5\" lon=\"6.5\"/></trkseg></trk></gpx>");
    ecrire_fichier(dossier / "c.trk", "T  N45.1234567 E006.1234567\r\n");
    fenetre_essai fenetre;
    auto& Exporter = fenetre.controle<QPushButton>("Exporter");
    auto& termine = fenetre.controle<QLabel>("termine");
    auto& choix_IGN = fenetre.controle<QLineEdit>("choix_IGN");

    ouvrir(fenetre, "PCX5", [&](QFileDialog& d) { taper_nom_et_entree(d, qt(dossier / "a.txt")); });
    EXPECT_EQ(choix_IGN.text(), qt(dossier / "a.rdn"));
    QTest::mouseClick(&Exporter, Qt::LeftButton);
    ASSERT_EQ(termine.text(), qt(statut_termine));
    const std::string itineraire_a = lire_fichier(dossier / "a.rdn");

    ouvrir(fenetre, "PCX5",
           [&](QFileDialog& d) { taper_nom_et_entree(d, qt(dossier / "autres/b.gpx")); });
    EXPECT_EQ(choix_IGN.text(), qt(dossier / "autres/b.rdn"));
    // The save dialog opens in B's folder with the name proposed; cancelled, it keeps it.
    std::optional<dialogue_vu> vu;
    ouvrir(fenetre, "IGN_Rando", noter(vu, termine, annuler_par_echap));
    ASSERT_TRUE(vu.has_value());
    EXPECT_EQ(vu->nom, "b.rdn");
    EXPECT_EQ(vu->dossier, QDir(qt(dossier / "autres")).canonicalPath());
    EXPECT_EQ(choix_IGN.text(), qt(dossier / "autres/b.rdn"));
    QTest::mouseClick(&Exporter, Qt::LeftButton);
    ASSERT_EQ(termine.text(), qt(statut_termine));
    EXPECT_EQ(lire_fichier(dossier / "a.rdn"), itineraire_a);
    EXPECT_EQ(lire_fichier(dossier / "autres/b.rdn"),
              itineraire_attendu({"45.5000000,+006.5000000"}));

    // A name given, then track C: the name stays for C's conversion, then C proposes again.
    ouvrir(fenetre, "IGN_Rando",
           [&](QFileDialog& d) { taper_nom_et_entree(d, qt(dossier / "nomme")); });
    ouvrir(fenetre, "PCX5", [&](QFileDialog& d) { taper_nom_et_entree(d, qt(dossier / "c.trk")); });
    EXPECT_EQ(choix_IGN.text(), qt(dossier / "nomme.rdn"));
    QTest::mouseClick(&Exporter, Qt::LeftButton);
    ASSERT_EQ(termine.text(), qt(statut_termine));
    EXPECT_TRUE(existe(dossier / "nomme.rdn"));
    EXPECT_FALSE(existe(dossier / "c.rdn"));
    ouvrir(fenetre, "PCX5", [&](QFileDialog& d) { taper_nom_et_entree(d, qt(dossier / "c.trk")); });
    EXPECT_EQ(choix_IGN.text(), qt(dossier / "c.rdn"));
}

// A GPX track, its type chosen in the open dialog, converted like any track; a point without
// a position is told beside "Conversion terminée".
TEST(dialogues, trace_gpx_choisie_et_exportee) {
    dossier_temporaire dossier;
    // The first point's longitude 6.1234567 is written with a sign and three whole digits,
    // +006.1234567. The second point has no lat attribute, so it yields no step and is the one
    // counted in the status line.
    ecrire_fichier(dossier / "sortie.gpx",
                   "<?xml version=\"1.0\"?>\n<gpx xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                   "<trk><trkseg><trkpt lat=\"45.1234567\" lon=\"6.1234567\"/>\n"
                   "<trkpt lon=\"6\"/></trkseg></trk></gpx>\n");
    fenetre_essai fenetre;
    ouvrir(fenetre, "PCX5", [&](QFileDialog& d) {
        // The filter is selected by its full text with the pattern, although the dialog displays
        // the label alone.
        d.selectNameFilter("GPX (*.gpx)");
        taper_nom_et_entree(d, qt(dossier / "sortie.gpx"));
    });
    ouvrir(fenetre, "IGN_Rando",
           [&](QFileDialog& d) { taper_nom_et_entree(d, qt(dossier / "sortie")); });
    QTest::mouseClick(&fenetre.controle<QPushButton>("Exporter"), Qt::LeftButton);
    EXPECT_EQ(fenetre.controle<QLabel>("termine").text(),
              "Conversion terminée ; 1 point sans position ignoré");
    EXPECT_EQ(lire_fichier(dossier / "sortie.rdn"),
              itineraire_attendu({"45.1234567,+006.1234567"}));
}

// The open dialog takes a name that does not exist; the failure comes at Exporter.
TEST(dialogues, fichier_absent_fait_la_boite_a_l_export) {
    // The box's first line as it always was; below it, the file and the number's meaning.
    const struct {
        const char* entree;
        const char* message;
        const char* explication;
    } cas[] = {
        {"absent.txt", "Fichier introuvable.", " : fichier introuvable"},
        {"dossier_absent/trace.txt", "Nom de fichier incorrect.", " : dossier introuvable"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entree);
        dossier_temporaire dossier;
        fenetre_essai fenetre;
        ouvrir(fenetre, "PCX5",
               [&](QFileDialog& d) { taper_nom_et_entree(d, qt(dossier / c.entree)); });
        ouvrir(fenetre, "IGN_Rando",
               [&](QFileDialog& d) { taper_nom_et_entree(d, qt(dossier / "itineraire")); });
        ASSERT_TRUE(fenetre.selection.choisi_PCX5);
        ASSERT_TRUE(fenetre.selection.choisi_IGN);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre.Form1, delai_attente_ms));

        std::optional<boite_vue> vue;
        fermer_boite_quand_elle_vient(vue, fenetre.controle<QLabel>("termine"));
        QTest::keyClick(&fenetre.controle<QPushButton>("Exporter"), Qt::Key_E, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return vue.has_value(); }, delai_attente_ms));

        std::string attendu = c.message;
        attendu.append("\n").append(dossier / c.entree).append(c.explication);
        EXPECT_EQ(vue->texte, qt(attendu));
        EXPECT_FALSE(existe(dossier / "itineraire.rdn"));
        EXPECT_EQ(fenetre.controle<QLineEdit>("choix_PCX5").text(), qt(dossier / c.entree));
    }
}

}  // namespace
}  // namespace trelvix::essais
