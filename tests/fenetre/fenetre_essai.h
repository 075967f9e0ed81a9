#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <stdexcept>

#include "conversion/etat_selection.h"
#include "tests/fenetre/bureau_essai.h"
#include "window/qt/tform1.h"

namespace trelvix::essais {

// The main window as start-up makes it, with its own selection state, shown and active; what
// it asks the desktop to open is kept in `bureau`.
class fenetre_essai {
  public:
    fenetre_essai();

    bureau_essai bureau;
    etat_selection selection;
    TForm1 Form1{selection};

    // The control of that name and kind; throws when the window has none.
    template <typename Controle>
    Controle& controle(const QString& nom) {
        auto* trouve = Form1.findChild<Controle*>(nom);
        if (trouve == nullptr) throw std::runtime_error("pas de contrôle " + nom.toStdString());
        return *trouve;
    }
};

// The name of the window's control that has the keyboard focus: a spin box's, while its own
// edit field has it; empty when none has.
QString nom_du_focus();

// The width of a label's text: its advance, or its ink where the last glyph reaches further.
int largeur_du_texte(const QLabel& etiquette);

// Takes off the application-wide cursor, however deep it is stacked (up to 10); returns that depth.
int retirer_curseurs();

}  // namespace trelvix::essais
