#pragma once

#include <QFont>

namespace trelvix {

// The window's font: a plain sans serif whose characters are 11 pixels high, narrow enough
// for every button text to show in full at the buttons' fixed sizes.
QFont police_fenetre();

}  // namespace trelvix
