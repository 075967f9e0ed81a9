#include "ajuster_etiquette.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace trelvix {

namespace {
constexpr int largeur_vide = 3;
constexpr int hauteur = 13;
}  // namespace

void ajuster_etiquette(QLabel& etiquette) {
    const QFontMetrics mesures = etiquette.fontMetrics();
    // The ink of the last glyph may reach a pixel beyond its advance.
    const int largeur = std::max({largeur_vide, mesures.horizontalAdvance(etiquette.text()),
                                  mesures.boundingRect(etiquette.text()).right() + 1});
    etiquette.resize(largeur, hauteur);
}

}  // namespace trelvix
