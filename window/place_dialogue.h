#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace trelvix {

// Where a file dialog of that size goes on its monitor (the monitor's full area): centred
// across, a third of the free height above it, both divisions truncating toward zero.
QPoint place_dialogue(const QRect& moniteur, const QSize& dialogue);

}  // namespace trelvix
