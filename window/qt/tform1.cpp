#include "window/qt/tform1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

#include "config_trelvix.h"
#include "ui_tform1.h"
#include "window/commun/controles_fenetre.h"
#include "window/commun/dossier_depart.h"
#include "window/commun/filtre_ouverture.h"
#include "window/commun/places_apercu.h"
#include "window/commun/places_ecran.h"
#include "window/commun/textes_apercu.h"
#include "window/commun/textes_fenetre.h"
#include "window/qt/boite_erreur.h"
#include "window/qt/chercher_aide.h"
#include "window/qt/clavier_controles.h"
#include "window/qt/dialogue_fichier.h"
#include "window/qt/etiquette_lien.h"
#include "window/qt/gestionnaire_protege.h"
#include "window/qt/titre_application.h"
#include "window/qt/vue_apercu.h"

namespace trelvix {

namespace {

std::unique_ptr<Ui::TForm1> monter_formulaire(QMainWindow& fenetre) {
    auto formulaire = std::make_unique<Ui::TForm1>();
    formulaire->setupUi(&fenetre);
    return formulaire;
}

// A fixed text of the window (UTF-8) as Qt holds it.
QString texte_qt(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// A path of the selection state as an edit field shows it.
QString texte_chemin(const std::string& chemin) {
    return QFile::decodeName(QByteArray::fromStdString(chemin));
}

// The window's controls that take the focus, in tab order, as the stored layout chains them;
// a spin box's own edit field is part of its spin box, not a control of its own.
QList<QWidget*> ordre_tabulation(QWidget& fenetre) {
    QList<QWidget*> ordre;
    for (QWidget* controle = fenetre.nextInFocusChain(); controle != &fenetre;
         controle = controle->nextInFocusChain()) {
        if (controle->window() == &fenetre && (controle->focusPolicy() & Qt::TabFocus) &&
            qobject_cast<QAbstractSpinBox*>(controle->parentWidget()) == nullptr)
            ordre.append(controle);
    }
    return ordre;
}

// The width `texte` takes in `etiquette`: its advance, or further where the ink of the last
// glyph reaches a pixel beyond it.
int largeur_texte(const QLabel& etiquette, const QString& texte) {
    const QFontMetrics mesures = etiquette.fontMetrics();
    return std::max(mesures.horizontalAdvance(texte), mesures.boundingRect(texte).right() + 1);
}

// Sizes a one-line label to its text from its left edge: its text's width, 3 pixels while
// empty (controles_fenetre.h), at the height its layout gives it.
void ajuster_etiquette(QLabel& etiquette) {
    etiquette.resize(std::max(largeur_etiquette_vide, largeur_texte(etiquette, etiquette.text())),
                     etiquette.height());
}

// The window's font: a plain sans serif whose characters are 11 pixels high, narrow enough
// for every button text to show in full at the buttons' fixed sizes.
QFont police_fenetre() {
    QFont police;
    // "MS Sans Serif" where it exists, else a font with Arial's widths (Liberation Sans comes
    // with the program's packages), else a narrow sans. At 11 pixels, "Déterminer le fichier
    // IGN Rando" takes 157 pixels in Liberation Sans, where its button has 159 for its text.
    police.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo",
                        "Arial", "DejaVu Sans Condensed"});
    police.setStyleHint(QFont::SansSerif);
    police.setPixelSize(11);
    police.setWeight(QFont::Normal);
    police.setStyle(QFont::StyleNormal);
    return police;
}

// Sets the colour a control draws its text in, on that control alone (its own palette, not
// its window's), in an active window and in another. Setting the colour it already has does
// nothing; a change redraws it.
void colorer_texte(QWidget& controle, const QColor& couleur) {
    QPalette couleurs = controle.palette();
    bool change = false;
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive}) {
        if (couleurs.color(groupe, controle.foregroundRole()) == couleur) continue;
        couleurs.setColor(groupe, controle.foregroundRole(), couleur);
        change = true;
    }
    if (change) controle.setPalette(couleurs);  // redraws the control
}

// The system's colour for text in windows.
QColor couleur_texte_fenetre() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

// Hands a document or a web address to the desktop, which opens it with the program that goes
// with it. The one place where the program asks the desktop to open something. False when the
// desktop could not (no program found to open it, xdg-open missing or failing to start).
bool demander_shell(const QUrl& adresse) {
    return QDesktopServices::openUrl(adresse);
}

// The dialog kept in `dialogue`, made at its first use, owned by `fenetre`, keeping the name
// `nom_garde` given before it was made.
dialogue_fichier& creer_au_besoin(dialogue_fichier*& dialogue, QWidget& fenetre, const char* nom,
                                  QFileDialog::AcceptMode mode, std::string_view filtre,
                                  const std::string& nom_garde) {
    if (dialogue == nullptr) {
        dialogue = new dialogue_fichier(fenetre, nom, mode, filtre);
        dialogue->garder_nom(nom_garde);
    }
    return *dialogue;
}

// The application-wide cursor wins over every control's own cursor in all the program's
// windows. The program holds it as one value, never stacked: a shape, or none.

// Makes `forme` the application-wide cursor. Setting the shape it already has does nothing.
void poser_curseur_application(Qt::CursorShape forme) {
    const QCursor* actuel = QGuiApplication::overrideCursor();
    if (actuel == nullptr)
        QGuiApplication::setOverrideCursor(QCursor(forme));
    else if (actuel->shape() != forme)
        QGuiApplication::changeOverrideCursor(QCursor(forme));
}

// Leaves no application-wide cursor, so that each control shows its own again. Does nothing
// when none is set.
void retirer_curseur_application() {
    if (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

// The folders the two file dialogs start in, set again at every click: the user's documents
// folder, or the home folder when there is none (the fixed folders are Windows' only).
QString dossier_initial() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QString::fromStdString(
        dossier_depart({}, documents.toStdString(), QDir::homePath().toStdString(),
                       [](const std::string& dossier) {
                           return QFileInfo(QString::fromStdString(dossier)).isDir();
                       }));
}

// The tracks a drag brings: local files, folders left aside, as full paths in the file
// system's encoding; none for anything else (a web address among them, text, folders alone).
std::vector<std::string> traces_deposees(const QMimeData& donnees) {
    std::vector<std::string> traces;
    if (!donnees.hasUrls()) return traces;
    for (const QUrl& adresse : donnees.urls()) {
        const QString chemin = adresse.isLocalFile() ? adresse.toLocalFile() : QString();
        if (chemin.isEmpty()) return {};
        if (!QFileInfo(chemin).isDir()) traces.push_back(QFile::encodeName(chemin).toStdString());
    }
    return traces;
}

// A box of the window, titled with the application title, modal to the whole application;
// the window that was active before it is active again once it is closed. Returns the button
// pressed.
QMessageBox::StandardButton executer_boite(QWidget* fenetre, QMessageBox::Icon icone,
                                           std::string_view texte,
                                           QMessageBox::StandardButtons boutons, const char* nom) {
    QMessageBox boite(icone, titre_application(QApplication::applicationFilePath()),
                      texte_qt(texte), boutons, fenetre);
    boite.setObjectName(nom);
    boite.setWindowModality(Qt::ApplicationModal);
    if (QAbstractButton* oui = boite.button(QMessageBox::Yes)) oui->setText("&Oui");
    if (QAbstractButton* non = boite.button(QMessageBox::No)) non->setText("&Non");
    // A box just closed may still be named active for a moment: then the window stands for it.
    QPointer<QWidget> active = QApplication::activeWindow();
    if (active == nullptr || !active->isVisible()) active = fenetre;
    const auto bouton = static_cast<QMessageBox::StandardButton>(boite.exec());
    if (active != nullptr) active->activateWindow();
    return bouton;
}

}  // namespace

TForm1::TForm1(etat_selection& selection, QWidget* parent)
    : QMainWindow(parent),
      clics_fenetre(selection),
      formulaire_(monter_formulaire(*this)),
      PCX5(formulaire_->PCX5),
      IGN_Rando(formulaire_->IGN_Rando),
      Exporter(formulaire_->Exporter),
      Pelvora(formulaire_->Pelvora),
      termine(formulaire_->termine),
      choix_IGN(formulaire_->choix_IGN),
      choix_PCX5(formulaire_->choix_PCX5),
      quitter(formulaire_->quitter),
      aide(formulaire_->aide),
      altitudes(formulaire_->altitudes),
      alleger(formulaire_->alleger),
      points(formulaire_->points),
      points_texte(formulaire_->points_texte) {
    move(place_fenetre.x, place_fenetre.y);
    setBackgroundRole(QPalette::Button);
    setFont(police_fenetre());
    Pelvora->setFont(police_fenetre());
    ajuster_etiquette(*Pelvora);
    ajuster_etiquette(*termine);
    preparer_options();
    creer_apercu();
    relier_controles();
    setAcceptDrops(true);  // a track dropped anywhere on the window is chosen
    PCX5->setFocus();
}

TForm1::~TForm1() = default;

// Off at each start, the count at its usual value: nothing is remembered.
void TForm1::preparer_options() {
    points->setRange(points_au_moins, points_au_plus);
    points->setValue(points_au_depart);
    points->setAccelerated(true);
    altitudes->setChecked(false);
    alleger->setChecked(false);
    ajuster_etiquette(*points_texte);
}

options_fenetre TForm1::options_lues() const {
    return options_montrees(altitudes->isChecked(), alleger->isChecked(), points->value());
}

bool TForm1::demander(std::string_view question) {
    return executer_boite(this, QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No,
                          "boite_question") == QMessageBox::Yes;
}

void TForm1::informer(std::string_view texte, bool echecs) {
    executer_boite(this, echecs ? QMessageBox::Warning : QMessageBox::Information, texte,
                   QMessageBox::Ok, "boite_resultat");
}

void TForm1::relier_controles() {
    relier_gestionnaire(PCX5, &QPushButton::clicked, this, &TForm1::PCX5Click);
    relier_gestionnaire(IGN_Rando, &QPushButton::clicked, this, &TForm1::IGN_RandoClick);
    relier_gestionnaire(Exporter, &QPushButton::clicked, this, &TForm1::ExporterClick);
    relier_gestionnaire(quitter, &QPushButton::clicked, this, &TForm1::quitterClick);
    relier_gestionnaire(aide, &QPushButton::clicked, this, &TForm1::aideClick);
    relier_gestionnaire(Pelvora, &etiquette_lien::clique, this, &TForm1::PelvoraClick);
    relier_gestionnaire(Pelvora, &etiquette_lien::survole, this, &TForm1::PelvoraEnter);
    relier_gestionnaire(Pelvora, &etiquette_lien::quitte, this, &TForm1::PelvoraLeave);
    new clavier_controles(ordre_tabulation(*this), this);  // owned by the window
    // The preview follows the options' row (clics_fenetre::options_changees).
    connect(alleger, &QCheckBox::toggled, this, [this] { options_changees(); });
    connect(points, &QSpinBox::valueChanged, this, [this] { options_changees(); });
}

// The preview's controls, hidden until a track is chosen, after the options' row in tab order.
void TForm1::creer_apercu() {
    QWidget* contenu = formulaire_->contenu;
    taille_sans_apercu_ = size();
    dessin = new vue_apercu(contenu);  // each owned by the window's content
    dessin->setObjectName("dessin");
    dessin->move(gauche_apercu, haut_apercu);
    etiquette_resume = new QLabel(texte_qt(texte_etiquette_resume), contenu);
    etiquette_resume->setObjectName("etiquette_resume");
    etiquette_resume->setGeometry(gauche_apercu, haut_resume + 4, largeur_etiquette_resume, 13);
    resume = new QLineEdit(contenu);
    resume->setObjectName("resume");
    resume->setReadOnly(true);
    const int gauche_resume = gauche_apercu + largeur_etiquette_resume + 4;
    resume->setGeometry(gauche_resume, haut_resume, largeur_controles() - gauche_resume,
                        hauteur_champ_resume);
    etiquette_resume->setBuddy(resume);
    non_repris = new QLabel(contenu);
    non_repris->setObjectName("non_repris");
    non_repris->setTextFormat(Qt::PlainText);
    non_repris->setGeometry(gauche_apercu, haut_non_repris, largeur_etiquette_vide, 13);
    setTabOrder(points, resume);
    montrer_apercu(std::nullopt);
}

void TForm1::signaler_echec(const erreur_es& echec) {
    montrer_boite_erreur(this, echec);
}

// The window grows by the preview's height while there is one, and is back to its size
// without.
void TForm1::montrer_apercu(const std::optional<apercu>& montre) {
    const bool visible = montre.has_value();
    dessin->montrer(visible ? montre->dessin : dessin_apercu{});
    resume->setText(visible ? texte_qt(montre->resume) : QString());
    resume->setCursorPosition(0);
    non_repris->setText(visible ? texte_qt(montre->non_repris) : QString());
    ajuster_etiquette(*non_repris);
    const QList<QWidget*> controles{dessin, etiquette_resume, resume, non_repris};
    for (QWidget* controle : controles) controle->setVisible(visible);
    const int plus = visible ? hauteur_apercu : 0;
    formulaire_->contenu->resize(largeur_controles(), hauteur_controles() + plus);
    resize(taille_sans_apercu_.width(), taille_sans_apercu_.height() + plus);
}

void TForm1::montrer_statut(std::string_view statut) {
    termine->setText(texte_qt(statut));
    ajuster_etiquette(*termine);
}

bool TForm1::tient_dans_statut(std::string_view statut) const {
    return largeur_texte(*termine, texte_qt(statut)) <= largeur_statut;
}

dialogue_fichier& TForm1::dialogue(choix_fichier choix) {
    if (choix == choix_fichier::trace)
        return creer_au_besoin(OpenDialog1, *this, "OpenDialog1", QFileDialog::AcceptOpen,
                               filtre_PCX5(), nom_avant_PCX5_);
    return creer_au_besoin(SaveDialog1, *this, "SaveDialog1", QFileDialog::AcceptSave, filtre_IGN,
                           nom_avant_IGN_);
}

// The fixed folders are Windows' only: Qt's dialogs start where dossier_initial() says.
std::optional<std::string> TForm1::executer_dialogue(choix_fichier choix,
                                                     std::string_view /*dossier_fixe*/,
                                                     std::string_view titre) {
    dialogue_fichier& ouvert = dialogue(choix);
    ouvert.setDirectory(dossier_initial());
    ouvert.setWindowTitle(texte_qt(titre));
    if (!ouvert.executer()) return std::nullopt;
    return ouvert.nom_fichier();
}

// A dialog not yet made is not made for this: it gets the name when it is.
std::size_t TForm1::type_itineraire() const {
    return SaveDialog1 ? static_cast<std::size_t>(SaveDialog1->type_garde()) : 0;
}

void TForm1::garder_nom(choix_fichier choix, const std::string& chemin) {
    const bool trace = choix == choix_fichier::trace;
    if (dialogue_fichier* fait = trace ? OpenDialog1 : SaveDialog1)
        fait->garder_nom(chemin);
    else
        (trace ? nom_avant_PCX5_ : nom_avant_IGN_) = chemin;
}

void TForm1::montrer_chemin(choix_fichier choix, const std::string& chemin) {
    (choix == choix_fichier::trace ? choix_PCX5 : choix_IGN)->setText(texte_chemin(chemin));
}

void TForm1::dragEnterEvent(QDragEnterEvent* evenement) {
    if (!traces_deposees(*evenement->mimeData()).empty()) evenement->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* evenement) {
    if (!traces_deposees(*evenement->mimeData()).empty()) evenement->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* evenement) {
    std::vector<std::string> chemins = traces_deposees(*evenement->mimeData());
    if (chemins.empty()) return;
    evenement->acceptProposedAction();
    if (chemins.size() == 1)
        choisir_trace(chemins.front());
    else
        deposer_plus_tard(std::move(chemins));
}

// Several tracks are converted once the drop has ended, so that the desktop that brought them
// is not kept waiting while the boxes are up.
void TForm1::deposer_plus_tard(std::vector<std::string> chemins) {
    QMetaObject::invokeMethod(
        this,
        [this, chemins = std::move(chemins)] {
            executer_gestionnaire(this, [&] { choisir_traces(chemins); });
        },
        Qt::QueuedConnection);
}

void TForm1::quitterClick() {
    QApplication::quit();
}

// An address the desktop cannot open is said so in the error box, with the address.
void TForm1::PelvoraClick() {
    if (demander_shell(QUrl(QString::fromUtf8(adresse_site)))) return;
    montrer_boite_erreur(this, std::string(texte_lien_impossible) + '\n' + adresse_site);
}

// Under the mouse the link is red, under a pointing hand.
void TForm1::PelvoraEnter() {
    colorer_texte(*Pelvora, QColor(255, 0, 0));
    poser_curseur_application(Qt::PointingHandCursor);
}

void TForm1::PelvoraLeave() {
    colorer_texte(*Pelvora, couleur_texte_fenetre());
    retirer_curseur_application();
}

// A page the desktop cannot open is said so in the error box, with its path; without a page
// in any folder, with its name alone.
void TForm1::aideClick() {
    const std::optional<QUrl> page = chercher_aide();
    if (page && demander_shell(*page)) return;
    const std::string nom =
        page ? QFile::encodeName(page->toLocalFile()).toStdString() : std::string(nom_page_aide);
    montrer_boite_erreur(this, std::string(texte_aide_impossible) + '\n' + nom);
}

}  // namespace trelvix
