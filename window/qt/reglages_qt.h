#pragma once

namespace trelvix {

// Qt's file dialog reads its history, side bar and view from the user's configuration folder
// (QtProject.conf) when it is made and writes them back when it goes. The program keeps nothing
// from one run to the next: those settings are sent where no file can be, so that nothing is
// read from the user's configuration and nothing is written into it. Call before any dialog.
void ecarter_reglages_qt();

}  // namespace trelvix
