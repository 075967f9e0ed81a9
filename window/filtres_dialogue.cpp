/*
 * Splits the filter at each bar and joins the pieces two by two.
 */
#include "filtres_dialogue.h"

namespace trelvix {

QStringList filtres_qt(std::string_view filtre) {
    const QStringList morceaux =
        QString::fromUtf8(filtre.data(), static_cast<qsizetype>(filtre.size())).split(u'|');
    QStringList filtres;
    // A last piece without a partner is dropped: three pieces give one filter.
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
        QString motifs = morceaux[i + 1];
        motifs.replace(u';', u' ');
        filtres.append(morceaux[i] + " (" + motifs + ')');
    }
    return filtres;
}

}  // namespace trelvix
