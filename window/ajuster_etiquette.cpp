#include "ajuster_etiquette.h"

#include <QLabel>
#include <algorithm>

namespace trelvix {

namespace {
constexpr int largeur_vide = 3;
constexpr int hauteur = 13;
}  // namespace

void ajuster_etiquette(QLabel& etiquette) {
    const int largeur = etiquette.text().isEmpty()
                            ? largeur_vide
                            : std::max(largeur_vide, etiquette.sizeHint().width());
    etiquette.resize(largeur, hauteur);
}

}  // namespace trelvix
