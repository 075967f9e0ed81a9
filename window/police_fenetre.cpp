#include "police_fenetre.h"

#include <QStringList>

namespace trelvix {

QFont police_fenetre() {
    QFont police;
    // "MS Sans Serif" where it exists, else fonts of the same widths, else any plain sans.
    police.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo",
                        "Arial", "DejaVu Sans"});
    police.setStyleHint(QFont::SansSerif);
    police.setPixelSize(11);
    police.setWeight(QFont::Normal);
    police.setStyle(QFont::StyleNormal);
    return police;
}

}  // namespace trelvix
