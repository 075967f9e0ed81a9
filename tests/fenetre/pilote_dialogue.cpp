#include "tests/fenetre/pilote_dialogue.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>
#include <string>

#include "tests/fenetre/guetteur_modal.h"

namespace trelvix::essais {

namespace {

// Throws instead of returning null, so callers can use the reference unchecked.
template <typename Controle>
Controle& enfant(QFileDialog& dialogue, const char* nom) {
    auto* trouve = dialogue.findChild<Controle*>(nom);
    if (trouve == nullptr) throw std::runtime_error(std::string("pas de ") + nom);
    return *trouve;
}

// The object name belongs to Qt's widget-based dialog, so this lookup relies on native dialogs
// being turned off.
QLineEdit& champ_nom(QFileDialog& dialogue) {
    return enfant<QLineEdit>(dialogue, "fileNameEdit");
}

// The folder shown is read when its list holds every entry the dialog's filters let through.
bool dossier_lu(QFileDialog& dialogue) {
    const auto* modele = dialogue.findChild<QFileSystemModel*>();
    // Without a model the dialog counts as not ready, and the watcher keeps polling until its time
    // limit.
    if (modele == nullptr) return false;
    const QString racine = modele->rootPath();
    if (!QFileInfo(racine).isDir()) return true;  // nothing to read
    QDir dossier = modele->rootDirectory();
    // In this mode the model keeps entries that miss the name filter as greyed rows, so they must
    // be counted too. With 3 matching files and 2 others it ends with 5 rows; a filtered count of
    // 3 would report the folder read too early.
    if (modele->nameFilterDisables()) dossier.setNameFilters({});
    // The model fills its rows in the background while `entryList` reads the disk at once, so the
    // row count catches up with it. An empty folder passes immediately, 0 against 0.
    return modele->rowCount(modele->index(racine)) >= dossier.entryList().size();
}

bool focus_dans_le_nom(QFileDialog& dialogue) {
    return QApplication::focusWidget() == &champ_nom(dialogue);
}

// Falls back to the class name for widgets without an object name, so a failure message still
// tells where the focus was.
QString nom_controle(const QWidget* controle) {
    if (controle == nullptr) return "aucun";
    const QString nom = controle->objectName();
    return nom.isEmpty() ? QString(controle->metaObject()->className()) : nom;
}

// What the dialog shows, for a failure's message.
std::string etat(QFileDialog& dialogue) {
    QString bouton = "aucun";
    for (const QPushButton* candidat : dialogue.findChildren<QPushButton*>())
        if (candidat->isDefault())
            bouton = candidat->text() + (candidat->isEnabled() ? " actif" : " inactif");
    return QString(
               "visible %1, actif %2, focus %3, nom « %4 », dossier %5 (lu %6), bouton par "
               "défaut %7, liste de complétion %8")
        .arg(dialogue.isVisible())
        .arg(dialogue.isActiveWindow())
        .arg(nom_controle(QApplication::focusWidget()))
        .arg(champ_nom(dialogue).text())
        .arg(dialogue.directory().absolutePath())
        .arg(dossier_lu(dialogue))
        .arg(bouton)
        .arg(QApplication::activePopupWidget() != nullptr ? "ouverte" : "fermée")
        .toStdString();
}

// The unchecked cast holds because both descriptions below name QFileDialog as `sorte`, and the
// watcher passes on only objects that inherit it.
QFileDialog& dialogue_fichier(QDialog& dialogue) {
    return static_cast<QFileDialog&>(dialogue);
}

// Ready: shown and active, the focus in the name box, the folder read.
const dialogue_attendu dialogue_fichier_attendu{
    &QFileDialog::staticMetaObject,
    [](QDialog& d) {
        return modal_actif(d) && focus_dans_le_nom(dialogue_fichier(d)) &&
               dossier_lu(dialogue_fichier(d));
    },
    [](QDialog& d) { return etat(dialogue_fichier(d)); },
};

// Leaves out the folder check, so the gesture may run while rows are still arriving.
const dialogue_attendu dialogue_fichier_actif{
    &QFileDialog::staticMetaObject,
    [](QDialog& d) { return modal_actif(d) && focus_dans_le_nom(dialogue_fichier(d)); },
    [](QDialog& d) { return etat(dialogue_fichier(d)); },
};

// Adapts a file dialog gesture to the signature the watcher stores. The gesture is moved into the
// closure because it runs long after this call has returned.
std::function<void(QDialog&)> geste_fichier(std::function<void(QFileDialog&)> geste) {
    return [geste = std::move(geste)](QDialog& d) { geste(dialogue_fichier(d)); };
}

}  // namespace

void quand_dialogue_ouvert(std::function<void(QFileDialog&)> geste) {
    // Owned by the application, deleted once used.
    new guetteur_modal(dialogue_fichier_attendu, geste_fichier(std::move(geste)), true);
}

void quand_dialogue_actif(std::function<void(QFileDialog&)> geste) {
    new guetteur_modal(dialogue_fichier_actif, geste_fichier(std::move(geste)), true);
}

void taper_nom_et_entree(QFileDialog& dialogue, const QString& nom) {
    QLineEdit& champ = champ_nom(dialogue);
    // With everything selected, the first key typed replaces the proposed name instead of adding
    // to it.
    champ.selectAll();
    QTest::keyClicks(&champ, nom);
    // Checks that the box holds exactly the typed text before Enter is sent. On failure the dialog
    // stays open, and the watcher then cancels it.
    if (!QTest::qWaitFor([&] { return champ.text() == nom; }, delai_attente_ms)) {
        ADD_FAILURE() << "le champ ne garde pas le nom tapé « " << nom.toStdString()
                      << " » : " << etat(dialogue);
        return;
    }
    // Enter goes where the keyboard sends it: to the list that completes the name, while open.
    QWidget* liste = QApplication::activePopupWidget();
    QTest::keyClick(liste != nullptr ? liste : &champ, Qt::Key_Return);
    // The watcher tests visibility as soon as the gesture returns, so this waits for the dialog to
    // hide first.
    if (!QTest::qWaitFor([&] { return !dialogue.isVisible(); }, delai_attente_ms))
        ADD_FAILURE() << "le dialogue ne prend pas le nom « " << nom.toStdString()
                      << " » : " << etat(dialogue);
}

void annuler_par_echap(QFileDialog& dialogue) {
    QTest::keyClick(&dialogue, Qt::Key_Escape);
}

void choisir_type_suivant(QFileDialog& dialogue) {
    // On the last type the key changes nothing, as the box does not wrap round.
    QTest::keyClick(&enfant<QComboBox>(dialogue, "fileTypeCombo"), Qt::Key_Down);
}

QString nom_affiche(QFileDialog& dialogue) {
    return champ_nom(dialogue).text();
}

QStringList types_affiches(QFileDialog& dialogue) {
    auto& types = enfant<QComboBox>(dialogue, "fileTypeCombo");
    QStringList textes;
    for (int i = 0; i < types.count(); ++i) textes.append(types.itemText(i));
    return textes;
}

QString type_affiche(QFileDialog& dialogue) {
    return enfant<QComboBox>(dialogue, "fileTypeCombo").currentText();
}

// Passing false keeps the watcher installed after each dialog, so it serves them one after another
// until the destructor removes it.
annuleur_dialogues::annuleur_dialogues()
    : guetteur_(new guetteur_modal(
          dialogue_fichier_attendu, [](QDialog& d) { annuler_par_echap(dialogue_fichier(d)); },
          false)) {}

annuleur_dialogues::~annuleur_dialogues() {
    // Deleting the watcher also takes it off the application's event filters and child list. This
    // object must end before the application, which would otherwise have deleted the watcher
    // already.
    delete guetteur_;
}

}  // namespace trelvix::essais
