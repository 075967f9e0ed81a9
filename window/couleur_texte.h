#pragma once

class QColor;
class QWidget;

namespace trelvix {

// Sets the colour a control draws its text in, on that control alone (its own palette, not
// its window's). Setting the colour it already has does nothing; a change redraws it.
void colorer_texte(QWidget& controle, const QColor& couleur);

// The system's colour for text in windows.
QColor couleur_texte_fenetre();

}  // namespace trelvix
