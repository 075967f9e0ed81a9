#pragma once

class QWidget;

namespace trelvix {

// Shows an input/output failure in the error box: the failure's message with its full stop,
// the application title as caption, a stop icon and one OK button, modal to the whole
// application. Returns when the user has closed it, the window that was active before being
// active again.
void montrer_boite_erreur(QWidget* fenetre, int numero);

}  // namespace trelvix
