/*
 * Builds the main window from its stored layout and turns the signals of its buttons and link into
 * actions. The constructor creates the controls first, then sets fonts, fits the labels and
 * connects the handlers, which work through pointers taken from the form. Export passes the
 * selection to the converter, whose status texts come back to a label of the window; the link and
 * help open pages through the desktop.
 */
#include "tform1.h"

#include <QApplication>
#include <QFileDialog>

#include "ajuster_etiquette.h"
#include "chercher_aide.h"
#include "clavier_controles.h"
#include "config_trelvix.h"
#include "convertir.h"
#include "couleur_texte.h"
#include "curseur_application.h"
#include "demande_shell.h"
#include "etiquette_lien.h"
#include "gestionnaire_protege.h"
#include "police_fenetre.h"
#include "ui_tform1.h"

namespace trelvix {

namespace {

// Where the window's frame opens, on the screen.
constexpr QPoint place_fenetre(208, 140);

// setupUi creates the controls as children of the window, so the window's QMainWindow part must
// already be constructed. The returned form holds pointers to them.
std::unique_ptr<Ui::TForm1> monter_formulaire(QMainWindow& fenetre) {
    auto formulaire = std::make_unique<Ui::TForm1>();
    formulaire->setupUi(&fenetre);
    return formulaire;
}

QFileDialog* dialogue_fichier(QWidget& fenetre, const char* nom) {
    auto* dialogue = new QFileDialog(&fenetre);  // owned by the window
    dialogue->setObjectName(nom);
    return dialogue;
}

// The window's controls that take the focus, in tab order, as the stored layout chains them.
QList<QWidget*> ordre_tabulation(QWidget& fenetre) {
    QList<QWidget*> ordre;
    // The focus chain is a ring: starting after the window and stopping on the return to it visits
    // each widget once.
    for (QWidget* controle = fenetre.nextInFocusChain(); controle != &fenetre;
         controle = controle->nextInFocusChain()) {
        if (controle->window() == &fenetre && (controle->focusPolicy() & Qt::TabFocus))
            ordre.append(controle);
    }
    return ordre;
}

}  // namespace

// formulaire_ must be initialised before the control pointers, which are read from it; members
// follow their declaration order in the class, whatever the order written here.
TForm1::TForm1(etat_selection& selection, QWidget* parent)
    : QMainWindow(parent),
      formulaire_(monter_formulaire(*this)),
      PCX5(formulaire_->PCX5),
      OpenDialog1(dialogue_fichier(*this, "OpenDialog1")),
      IGN_Rando(formulaire_->IGN_Rando),
      Exporter(formulaire_->Exporter),
      SaveDialog1(dialogue_fichier(*this, "SaveDialog1")),
      Pelvora(formulaire_->Pelvora),
      termine(formulaire_->termine),
      choix_IGN(formulaire_->choix_IGN),
      choix_PCX5(formulaire_->choix_PCX5),
      quitter(formulaire_->quitter),
      aide(formulaire_->aide),
      selection_(selection) {
    move(place_fenetre);
    setBackgroundRole(QPalette::Button);
    setFont(police_fenetre());
    Pelvora->setFont(police_fenetre());
    // Fitted after the fonts are set, since a text's width depends on its font.
    ajuster_etiquette(*Pelvora);
    ajuster_etiquette(*termine);
    relier_controles();
    PCX5->setFocus();
}

// Defined here, where ui_tform1.h makes Ui::TForm1 a complete type, as unique_ptr needs to delete
// it.
TForm1::~TForm1() = default;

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
}

void TForm1::montrer_statut(std::string_view statut) {
    // The length is passed because a string_view need not end with a null.
    termine->setText(QString::fromUtf8(statut.data(), static_cast<qsizetype>(statut.size())));
    ajuster_etiquette(*termine);
}

void TForm1::PCX5Click() {}

void TForm1::ExporterClick() {
    convertir(selection_, [this](std::string_view statut) { montrer_statut(statut); });
}

void TForm1::IGN_RandoClick() {}

void TForm1::quitterClick() {
    QApplication::quit();
}

void TForm1::PelvoraClick() {
    demander_shell(QUrl(QString::fromUtf8(adresse_site)));
}

// Under the mouse the link is red, under a pointing hand.
void TForm1::PelvoraEnter() {
    colorer_texte(*Pelvora, QColor(255, 0, 0));
    poser_curseur_application(Qt::PointingHandCursor);
}

// Undoes both changes made by PelvoraEnter, so the two handlers must stay paired.
void TForm1::PelvoraLeave() {
    colorer_texte(*Pelvora, couleur_texte_fenetre());
    retirer_curseur_application();
}

// Without a help page anywhere, help does nothing.
void TForm1::aideClick() {
    if (const std::optional<QUrl> page = chercher_aide()) demander_shell(*page);
}

}  // namespace trelvix
