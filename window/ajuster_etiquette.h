#pragma once

class QLabel;

namespace trelvix {

// Sizes a one-line label to its text from its left edge: its text's width, 3 pixels while
// empty, and 13 pixels high.
void ajuster_etiquette(QLabel& etiquette);

}  // namespace trelvix
