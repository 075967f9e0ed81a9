#include "window/qt/dialogue_fichier.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <climits>

#include "window/commun/places_ecran.h"
#include "window/qt/liste_en_francais.h"

namespace trelvix {

namespace {

// The room for a returned path, its terminating null included: the longest path the system
// accepts.
constexpr qsizetype place_chemin = PATH_MAX;

// The path the dialog returns, in the file system's encoding; empty when there is none.
QByteArray chemin_choisi(const QFileDialog& dialogue) {
    const QStringList fichiers = dialogue.selectedFiles();
    return fichiers.isEmpty() ? QByteArray() : QFile::encodeName(fichiers.first());
}

// Says why a path that does not fit is refused; the dialog stays open for another name.
void refuser_chemin_trop_long(QWidget& dialogue, qsizetype longueur) {
    QMessageBox::warning(
        &dialogue, dialogue.windowTitle(),
        QStringLiteral("Chemin trop long : %1 octets, le système en accepte au plus %2.\n"
                       "Choisissez un nom ou un dossier plus court.")
            .arg(longueur)
            .arg(place_chemin - 1));
}

}  // namespace

QStringList filtres_qt(std::string_view filtre) {
    const QStringList morceaux =
        QString::fromUtf8(filtre.data(), static_cast<qsizetype>(filtre.size())).split(u'|');
    QStringList filtres;
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
        QString motifs = morceaux[i + 1];
        motifs.replace(u';', u' ');
        filtres.append(morceaux[i] + " (" + motifs + ')');
    }
    return filtres;
}

QPoint place_dialogue(const QRect& moniteur, const QSize& dialogue) {
    const point_ecran place =
        place_dialogue({moniteur.left(), moniteur.top(), moniteur.width(), moniteur.height()},
                       dialogue.width(), dialogue.height());
    return {place.x, place.y};
}

dialogue_fichier::dialogue_fichier(QWidget& fenetre, const QString& nom, AcceptMode mode,
                                   std::string_view filtre)
    : QFileDialog(&fenetre) {
    setObjectName(nom);
    setOption(DontUseNativeDialog);
    setOption(HideNameFilterDetails);
    setOption(DontConfirmOverwrite);
    setAcceptMode(mode);
    setFileMode(AnyFile);
    setNameFilters(filtres_qt(filtre));
    setWindowModality(Qt::ApplicationModal);
    franciser_liste(*this);
}

bool dialogue_fichier::executer() {
    montrer_choix_garde();
    const QPointer<QWidget> active = fenetre_active();
    const bool accepte = exec() == Accepted;
    if (active != nullptr) active->activateWindow();
    return accepte && garder_choix();
}

QWidget* dialogue_fichier::fenetre_active() const {
    // A list that has just closed may still be named active for a moment: then the window
    // that owns the dialog stands for it.
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active->isVisible()) return active;
    return parentWidget() != nullptr ? parentWidget()->window() : nullptr;
}

void dialogue_fichier::montrer_choix_garde() {
    // The type first: in a save dialog, a change of type rewrites the suffix of the name box.
    selectNameFilter(nameFilters().value(type_garde_));
    if (!nom_fichier_.empty()) {
        selectFile(QFile::decodeName(QByteArray::fromStdString(nom_fichier_)));
    } else if (QLineEdit* nom = champ_nom()) {
        nom->clear();  // what was typed before a cancel
    }
}

bool dialogue_fichier::garder_choix() {
    const QByteArray chemin = chemin_choisi(*this);
    if (chemin.isEmpty() || chemin.size() + 1 > place_chemin) return false;  // a failed dialog
    nom_fichier_ = chemin.toStdString();
    type_garde_ = type_choisi();
    return true;
}

QLineEdit* dialogue_fichier::champ_nom() const {
    return findChild<QLineEdit*>("fileNameEdit");
}

void dialogue_fichier::done(int resultat) {
    // Enter accepts the dialog even while the list that completes a typed name is open; the
    // list would stay on the screen and take the next key.
    if (QLineEdit* nom = champ_nom(); nom != nullptr && nom->completer() != nullptr)
        nom->completer()->popup()->hide();
    if (resultat == Accepted) {
        if (const qsizetype longueur = chemin_choisi(*this).size(); longueur + 1 > place_chemin) {
            refuser_chemin_trop_long(*this, longueur);
            return;
        }
    }
    QFileDialog::done(resultat);
}

int dialogue_fichier::type_choisi() const {
    // With the patterns hidden, Qt names the chosen type by its label alone.
    const QString choisi = selectedNameFilter();
    const QStringList types = nameFilters();
    for (int i = 0; i < types.size(); ++i)
        if (types[i] == choisi || types[i].startsWith(choisi + " (")) return i;
    return type_garde_;
}

void dialogue_fichier::showEvent(QShowEvent* evenement) {
    QFileDialog::showEvent(evenement);
    if (evenement->spontaneous()) return;
    // Set up and sized, not yet drawn: onto the monitor that shows the owning window.
    const QWidget* fenetre = parentWidget();
    const QScreen* ecran = fenetre != nullptr ? fenetre->screen() : screen();
    if (ecran != nullptr) move(place_dialogue(ecran->geometry(), frameGeometry().size()));
}

}  // namespace trelvix
