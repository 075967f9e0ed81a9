#pragma once

#include <QUrl>

namespace trelvix {

// Hands a document or a web address to the desktop, which opens it with the program that goes
// with it. The one place where the program asks the desktop to open something. Whether the
// desktop managed is not looked at, and the program never shows a message about it.
void demander_shell(const QUrl& adresse);

}  // namespace trelvix
