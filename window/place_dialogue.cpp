/*
 * Computes the dialog's top-left corner: a 1920x1080 monitor at (0, 0) and a 600x400 dialog give
 * (660, 226).
 */
#include "place_dialogue.h"

namespace trelvix {

QPoint place_dialogue(const QRect& moniteur, const QSize& dialogue) {
    return {moniteur.left() + (moniteur.width() - dialogue.width()) / 2,
            moniteur.top() + (moniteur.height() - dialogue.height()) / 3};
}

}  // namespace trelvix
