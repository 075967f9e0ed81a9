#include "police_fenetre.h"

#include <QStringList>

namespace trelvix {

QFont police_fenetre() {
    QFont police;
    // "MS Sans Serif" where it exists, else a font with Arial's widths (Liberation Sans comes
    // with the program's packages), else a narrow sans. At 11 pixels, "Déterminer le fichier
    // IGN Rando" takes 157 pixels in Liberation Sans, where its button has 159 for its text.
    police.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo",
                        "Arial", "DejaVu Sans Condensed"});
    police.setStyleHint(QFont::SansSerif);
    police.setPixelSize(11);
    police.setWeight(QFont::Normal);
    police.setStyle(QFont::StyleNormal);
    return police;
}

}  // namespace trelvix
