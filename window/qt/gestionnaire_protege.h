#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

namespace trelvix {

// Runs one event handler of a window. An input/output failure that escapes it ends here, the
// one place where the window turns it into the error box; the window then carries on.
void executer_gestionnaire(QWidget* fenetre, const std::function<void()>& gestionnaire);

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
