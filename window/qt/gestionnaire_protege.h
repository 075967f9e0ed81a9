#pragma once

#include <QObject>
#include <QWidget>
#include <optional>
#include <utility>

#include "window/commun/echec_gestionnaire.h"
#include "window/qt/boite_erreur.h"

namespace trelvix {

// Runs one event handler of a window. A failure that escapes it (echec_gestionnaire.h: an
// input/output failure, a lack of memory) ends here, the one place where the window turns it
// into the error box; the window then carries on. Nothing is allocated before the handler is
// under watch.
template <typename Gestionnaire>
void executer_gestionnaire(QWidget* fenetre, Gestionnaire&& gestionnaire) {
    if (const std::optional<erreur_es> echec =
            echec_gestionnaire(std::forward<Gestionnaire>(gestionnaire)))
        montrer_boite_erreur(fenetre, *echec);
}

// Connects a control's signal to a handler of the window, through executer_gestionnaire:
// every handler of the window is connected this way, since Qt cannot carry an exception
// through its event dispatch. The handler may be one the window inherits (clics_fenetre.h).
template <typename Emetteur, typename Signal, typename Fenetre, typename Classe>
void relier_gestionnaire(Emetteur* emetteur, Signal signal, Fenetre* fenetre,
                         void (Classe::*gestionnaire)()) {
    QObject::connect(emetteur, signal, fenetre, [fenetre, gestionnaire] {
        executer_gestionnaire(fenetre, [fenetre, gestionnaire] { (fenetre->*gestionnaire)(); });
    });
}

}  // namespace trelvix
