#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <memory>

#include "tests/commun/dossier_courant.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/fenetre/fenetre_essai.h"
#include "tests/fenetre/guetteur_modal.h"
#include "tests/fenetre/pilote_dialogue.h"
#include "window/commun/page_aide.h"

namespace trelvix::essais {
namespace {

const char* const boutons[] = {"PCX5", "IGN_Rando", "Exporter", "quitter",
                               "aide", "altitudes", "alleger"};

struct touche_attendue {
    const char* depart;  // the control with the focus
    Qt::Key touche;
    Qt::KeyboardModifiers modificateurs;
    const char* bouton_presse;  // "": no button is pressed
    const char* focus_apres;    // "": the focus stays where it was
    const char* texte_champ;    // for an edit field: its text afterwards, from "abc"
    int curseur;                // for an edit field: the caret afterwards, from 1
};

const touche_attendue touches[] = {
    // Alt with the access letter, wherever the focus is.
    {"PCX5", Qt::Key_E, Qt::AltModifier, "Exporter", "", nullptr, 0},
    {"aide", Qt::Key_D, Qt::AltModifier, "IGN_Rando", "", nullptr, 0},
    // PCX5 shows the chosen path in its field: none chosen, the field is emptied.
    {"choix_PCX5", Qt::Key_C, Qt::AltModifier, "PCX5", "", "", 0},
    {"choix_IGN", Qt::Key_Q, Qt::AltModifier, "quitter", "", "abc", 1},
    {"choix_IGN", Qt::Key_A, Qt::AltModifier, "aide", "", "abc", 1},
    // A check box's letter checks it, and gives it the focus.
    {"PCX5", Qt::Key_G, Qt::AltModifier, "altitudes", "altitudes", nullptr, 0},
    {"choix_IGN", Qt::Key_L, Qt::AltModifier, "alleger", "alleger", "abc", 1},
    {"points", Qt::Key_G, Qt::AltModifier, "altitudes", "altitudes", nullptr, 0},
    // The letter alone, in either case: presses on a button; in an edit field, which shows a
    // chosen path and cannot be written in, it is neither typed nor presses a button.
    {"IGN_Rando", Qt::Key_E, Qt::NoModifier, "Exporter", "", nullptr, 0},
    {"Exporter", Qt::Key_A, Qt::ShiftModifier, "aide", "", nullptr, 0},
    {"aide", Qt::Key_Q, Qt::NoModifier, "quitter", "", nullptr, 0},
    {"Exporter", Qt::Key_L, Qt::NoModifier, "alleger", "alleger", nullptr, 0},
    {"alleger", Qt::Key_E, Qt::NoModifier, "Exporter", "", nullptr, 0},
    {"altitudes", Qt::Key_L, Qt::ShiftModifier, "alleger", "alleger", nullptr, 0},
    {"PCX5", Qt::Key_Z, Qt::NoModifier, "", "", nullptr, 0},
    {"choix_PCX5", Qt::Key_Q, Qt::NoModifier, "", "", "abc", 1},
    {"choix_IGN", Qt::Key_E, Qt::ShiftModifier, "", "", "abc", 1},
    // Enter and Space press the focused button; Enter in a field and Escape press none.
    {"PCX5", Qt::Key_Return, Qt::NoModifier, "PCX5", "", nullptr, 0},
    {"quitter", Qt::Key_Enter, Qt::KeypadModifier, "quitter", "", nullptr, 0},
    {"Exporter", Qt::Key_Space, Qt::NoModifier, "Exporter", "", nullptr, 0},
    {"choix_IGN", Qt::Key_Return, Qt::NoModifier, "", "", "abc", 1},
    {"choix_PCX5", Qt::Key_Escape, Qt::NoModifier, "", "", "abc", 1},
    {"aide", Qt::Key_Escape, Qt::NoModifier, "", "", nullptr, 0},
    // Tab and Shift+Tab follow the tab order.
    {"choix_PCX5", Qt::Key_Tab, Qt::NoModifier, "", "quitter", "abc", 1},
    {"aide", Qt::Key_Tab, Qt::NoModifier, "", "altitudes", nullptr, 0},
    {"points", Qt::Key_Tab, Qt::NoModifier, "", "PCX5", nullptr, 0},
    {"PCX5", Qt::Key_Backtab, Qt::ShiftModifier, "", "points", nullptr, 0},
    {"choix_IGN", Qt::Key_Backtab, Qt::ShiftModifier, "", "Exporter", "abc", 1},
    // Arrows on a button move the focus through the tab order, going round.
    {"PCX5", Qt::Key_Right, Qt::NoModifier, "", "IGN_Rando", nullptr, 0},
    {"IGN_Rando", Qt::Key_Down, Qt::NoModifier, "", "Exporter", nullptr, 0},
    {"Exporter", Qt::Key_Right, Qt::NoModifier, "", "choix_IGN", nullptr, 0},
    {"aide", Qt::Key_Down, Qt::NoModifier, "", "altitudes", nullptr, 0},
    {"PCX5", Qt::Key_Left, Qt::NoModifier, "", "points", nullptr, 0},
    {"quitter", Qt::Key_Up, Qt::NoModifier, "", "choix_PCX5", nullptr, 0},
    // Arrows in an edit field move the caret.
    {"choix_PCX5", Qt::Key_Left, Qt::NoModifier, "", "", "abc", 0},
    {"choix_PCX5", Qt::Key_Right, Qt::NoModifier, "", "", "abc", 2},
    {"choix_IGN", Qt::Key_Up, Qt::NoModifier, "", "", "abc", 0},
    {"choix_IGN", Qt::Key_Down, Qt::NoModifier, "", "", "abc", 2},
};

// A key as the keyboard gives it: a letter comes with its text, upper case with Shift.
void appuyer(QWidget& controle, Qt::Key touche, Qt::KeyboardModifiers modificateurs) {
    if (touche >= Qt::Key_A && touche <= Qt::Key_Z) {
        const char lettre = static_cast<char>((modificateurs & Qt::ShiftModifier ? 'A' : 'a') +
                                              (touche - Qt::Key_A));
        QTest::keyClick(&controle, lettre, modificateurs);
    } else {
        QTest::keyClick(&controle, touche, modificateurs);
    }
}

TEST(clavier, touche_presse_son_bouton_ou_bouge_focus) {
    for (const touche_attendue& cas : touches) {
        SCOPED_TRACE(std::string(cas.depart) + " + " +
                     QKeySequence(cas.touche).toString().toStdString() + " (modificateurs " +
                     std::to_string(cas.modificateurs.toInt()) + ")");
        // "aide" finds a page to hand to the desktop, and shows no box.
        dossier_temporaire dossier;
        ecrire_fichier(dossier / nom_page_aide, "<html/>");
        dossier_courant ici(dossier.chemin().string());
        fenetre_essai fenetre;
        annuleur_dialogues annuleur;  // PCX5 and IGN_Rando open their file dialogs
        std::map<std::string, std::unique_ptr<QSignalSpy>> clics;
        for (const char* nom : boutons)
            clics[nom] = std::make_unique<QSignalSpy>(&fenetre.controle<QAbstractButton>(nom),
                                                      &QAbstractButton::clicked);
        QWidget& depart = fenetre.controle<QWidget>(cas.depart);
        auto* champ = qobject_cast<QLineEdit*>(&depart);
        if (champ != nullptr) {
            champ->setText("abc");
            champ->setCursorPosition(1);
        }
        depart.setFocus();
        ASSERT_EQ(nom_du_focus(), cas.depart);

        appuyer(depart, cas.touche, cas.modificateurs);
        // Alt with a letter presses its button after a short animation; after a file dialog,
        // the window becomes active again a moment later.
        if (*cas.bouton_presse) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return clics[cas.bouton_presse]->count() > 0; },
                                        delai_attente_ms));
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre.Form1, delai_attente_ms));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &fenetre.Form1; },
                                    delai_attente_ms));

        for (const char* nom : boutons)
            EXPECT_EQ(clics[nom]->count(), std::string(cas.bouton_presse) == nom ? 1 : 0) << nom;
        const char* focus = *cas.focus_apres ? cas.focus_apres : cas.depart;
        EXPECT_EQ(nom_du_focus(), focus);
        if (champ != nullptr) {
            EXPECT_EQ(champ->text(), cas.texte_champ);
            EXPECT_EQ(champ->cursorPosition(), cas.curseur);
        }
    }
}

}  // namespace
}  // namespace trelvix::essais
