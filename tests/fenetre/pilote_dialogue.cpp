#include "pilote_dialogue.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>

namespace trelvix::essais {

namespace {

constexpr int pas_ms = 10;
constexpr int essais_max = 3000;  // 30 s for the dialog to open, on a loaded machine
constexpr int delai_secours_ms = 20000;

QFileDialog* dialogue_ouvert() {
    auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    return dialogue != nullptr && dialogue->isVisible() ? dialogue : nullptr;
}

// A dialog the gesture left open would keep the test waiting for ever: it is cancelled after
// a while, and the test then fails on what it checks instead of hanging.
void secourir(QFileDialog& dialogue) {
    QTimer::singleShot(delai_secours_ms, &dialogue, [&dialogue] {
        if (dialogue.isVisible()) {
            ADD_FAILURE() << "le dialogue est resté ouvert après le geste";
            dialogue.reject();
        }
    });
}

void guetter(std::function<void(QFileDialog&)> geste, int essais_restants) {
    QTimer::singleShot(pas_ms, [geste = std::move(geste), essais_restants]() mutable {
        if (QFileDialog* dialogue = dialogue_ouvert()) {
            geste(*dialogue);
            secourir(*dialogue);
        } else if (essais_restants > 0) {
            guetter(std::move(geste), essais_restants - 1);
        }
    });
}

template <typename Controle>
Controle& enfant(QFileDialog& dialogue, const char* nom) {
    auto* trouve = dialogue.findChild<Controle*>(nom);
    if (trouve == nullptr) throw std::runtime_error(std::string("pas de ") + nom);
    return *trouve;
}

}  // namespace

void quand_dialogue_ouvert(std::function<void(QFileDialog&)> geste) {
    guetter(std::move(geste), essais_max);
}

void taper_nom_et_entree(QFileDialog& dialogue, const QString& nom) {
    auto& champ = enfant<QLineEdit>(dialogue, "fileNameEdit");
    champ.selectAll();
    QTest::keyClicks(&champ, nom);
    // Typing opens the list that completes the name, filled in the background; Enter goes
    // once it has settled, to that list while it is open, as the keyboard would send it.
    QTest::qWait(100);
    QWidget* liste = QApplication::activePopupWidget();
    QTest::keyClick(liste != nullptr ? liste : &champ, Qt::Key_Return);
    // On a loaded machine the list can open late and take that Enter, or the dialog can still
    // be reading the folder when the name is typed and keep its accept button off until the
    // name changes: close the list, type the name anew now and then, and press Enter again,
    // until the dialog takes the name.
    for (int essai = 0; essai < 100 && dialogue.isVisible(); ++essai) {
        if (QWidget* tardive = QApplication::activePopupWidget()) tardive->hide();
        if (essai % 10 == 9 || champ.text() != nom) {
            champ.clear();
            QTest::keyClicks(&champ, nom);
            if (QWidget* tardive = QApplication::activePopupWidget()) tardive->hide();
        }
        QTest::keyClick(&champ, Qt::Key_Return);
        QTest::qWait(50);
    }
}

void annuler_par_echap(QFileDialog& dialogue) {
    QTest::keyClick(&dialogue, Qt::Key_Escape);
}

void choisir_type_suivant(QFileDialog& dialogue) {
    QTest::keyClick(&enfant<QComboBox>(dialogue, "fileTypeCombo"), Qt::Key_Down);
}

QString nom_affiche(QFileDialog& dialogue) {
    return enfant<QLineEdit>(dialogue, "fileNameEdit").text();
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

annuleur_dialogues::annuleur_dialogues() {
    QObject::connect(&minuteur_, &QTimer::timeout, [] {
        if (QFileDialog* dialogue = dialogue_ouvert()) dialogue->reject();
    });
    minuteur_.start(pas_ms);
}

}  // namespace trelvix::essais
