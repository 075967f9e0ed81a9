#include "window/qt/vue_apercu.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include "window/commun/places_apercu.h"

namespace trelvix {

namespace {

QPen plume(sorte_trait sorte, bool pointille) {
    QPen choisie;
    switch (sorte) {
        case sorte_trait::cadre:
            choisie = QPen(QColor(128, 128, 128), 1);
            break;
        case sorte_trait::trace:
        case sorte_trait::jonction:
            choisie = QPen(QColor(0, 70, 160), sorte == sorte_trait::trace ? 2 : 1);
            break;
        case sorte_trait::echelle:
            choisie = QPen(Qt::black, 1);
            break;
        case sorte_trait::profil:
            choisie = QPen(QColor(150, 75, 0), 1.5);
            break;
    }
    choisie.setCapStyle(Qt::RoundCap);
    choisie.setJoinStyle(Qt::RoundJoin);
    if (pointille) choisie.setStyle(Qt::DashLine);
    return choisie;
}

QColor couleur_marque(sorte_marque sorte) {
    return sorte == sorte_marque::depart ? QColor(0, 150, 0) : QColor(200, 0, 0);
}

// The rectangle a text's line takes, from its point and its alignment.
QRectF ligne_du_texte(const texte_dessin& texte, int& drapeaux) {
    constexpr double large = 400;
    const double x = texte.place.x, y = texte.place.y;
    drapeaux = Qt::AlignVCenter | Qt::TextSingleLine;
    switch (texte.alignement) {
        case alignement_texte::gauche:
            drapeaux |= Qt::AlignLeft;
            return {x, y, large, hauteur_ligne_texte};
        case alignement_texte::droite:
            drapeaux |= Qt::AlignRight;
            return {x - large, y, large, hauteur_ligne_texte};
        case alignement_texte::centre:
            break;
    }
    drapeaux |= Qt::AlignHCenter;
    return {x - large / 2, y, large, hauteur_ligne_texte};
}

}  // namespace

vue_apercu::vue_apercu(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    resize(largeur_apercu, hauteur_dessin);
}

void vue_apercu::montrer(dessin_apercu dessin) {
    dessin_ = std::move(dessin);
    update();
}

void vue_apercu::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
    peintre.setRenderHint(QPainter::Antialiasing);
    for (const trait_dessin& trait : dessin_.traits) {
        peintre.setPen(plume(trait.sorte, trait.pointille));
        QPolygonF ligne;
        for (const point_dessin& p : trait.points) ligne << QPointF(p.x, p.y);
        peintre.drawPolyline(ligne);
    }
    for (const marque_dessin& marque : dessin_.marques) {
        peintre.setPen(QPen(Qt::black, 1));
        peintre.setBrush(couleur_marque(marque.sorte));
        peintre.drawEllipse(QPointF(marque.centre.x, marque.centre.y), 4, 4);
    }
    peintre.setPen(Qt::black);
    peintre.setFont(font());
    for (const texte_dessin& texte : dessin_.textes) {
        int drapeaux = 0;
        const QRectF ligne = ligne_du_texte(texte, drapeaux);
        peintre.drawText(ligne, drapeaux, QString::fromStdString(texte.texte));
    }
}

}  // namespace trelvix
