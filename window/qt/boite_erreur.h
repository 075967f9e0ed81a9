#pragma once

#include <string>

class QWidget;

namespace trelvix {

class erreur_es;

// Shows `texte` (UTF-8) in the error box: the application title as caption, a stop icon and
// one OK button, modal to the whole application. Returns when the user has closed it, the
// window that was active before being active again.
void montrer_boite_erreur(QWidget* fenetre, const std::string& texte);

// Shows an input/output failure in the error box: the failure's message with its full stop,
// then the file in cause and the number's meaning (texte_boite_erreur.h).
void montrer_boite_erreur(QWidget* fenetre, const erreur_es& erreur);

}  // namespace trelvix
