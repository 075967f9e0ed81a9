#pragma once

#include <QStringList>
#include <string_view>

namespace trelvix {

// Turns a file dialog's filter written as labels and patterns alternating, separated by "|"
// ("PCX5 txt|*.txt|PCX5 trk|*.trk"; several patterns of one type separated by ";"), into Qt's
// name filters: one "label (patterns)" per type ("PCX5 txt (*.txt)"), in the same order.
QStringList filtres_qt(std::string_view filtre);

}  // namespace trelvix
