#include "couleur_texte.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace trelvix {

namespace {

// The groups an enabled control draws with, in an active window and in another.
constexpr QPalette::ColorGroup groupes_actifs[] = {QPalette::Active, QPalette::Inactive};

}  // namespace

void colorer_texte(QWidget& controle, const QColor& couleur) {
    QPalette couleurs = controle.palette();
    bool change = false;
    for (QPalette::ColorGroup groupe : groupes_actifs) {
        if (couleurs.color(groupe, controle.foregroundRole()) == couleur) continue;
        couleurs.setColor(groupe, controle.foregroundRole(), couleur);
        change = true;
    }
    if (change) controle.setPalette(couleurs);  // redraws the control
}

QColor couleur_texte_fenetre() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

}  // namespace trelvix
