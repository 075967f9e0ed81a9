#pragma once

class QCoreApplication;

namespace trelvix {

// Qt's own texts (the file dialogs, the edit fields' menu, the standard buttons) in French, as
// the program's own, whatever the user's language: Qt's French translation, from Qt's own
// translations folder, and French dates and sizes. Without the translation file, Qt's texts
// stay in English.
void charger_traduction_qt(QCoreApplication& application);

}  // namespace trelvix
