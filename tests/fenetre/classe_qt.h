#pragma once

#include "window/commun/controles_fenetre.h"

namespace trelvix::essais {

// The Qt class of a control of each kind, as the .ui names it and the live widget inherits it.
inline const char* classe_qt(genre_controle genre) {
    switch (genre) {
        case genre_controle::bouton:
            return "QPushButton";
        case genre_controle::champ:
            return "QLineEdit";
        case genre_controle::etiquette:
            return "QLabel";
        case genre_controle::lien:
            return "trelvix::etiquette_lien";
        case genre_controle::case_a_cocher:
            return "QCheckBox";
        case genre_controle::compteur:
            return "QSpinBox";
    }
    return "";
}

}  // namespace trelvix::essais
