#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace trelvix {

// The window's controls, written here once: the nine it was designed with, then the options'
// row below them. The Windows window makes its controls from this table, the Qt window's
// stored layout (qt/tform1.ui) is checked against it, and both windows' tests expect what it
// says.
//
// The window keeps the names it was designed with, where the rest of the program names things
// in French, lower case: the class TForm1 and its one window Form1, the controls below (PCX5,
// IGN_Rando, Exporter, Pelvora ...), the dialogs OpenDialog1 and SaveDialog1, the handlers
// PCX5Click, IGN_RandoClick, ExporterClick, PelvoraEnter ... They are kept on purpose: they are
// the names the window's design and its users' documentation know.

enum class genre_controle {
    bouton,         // a push button
    champ,          // a read-only edit field, showing a chosen path
    etiquette,      // a one-line label
    lien,           // a one-line label that answers the mouse (the maker's link)
    case_a_cocher,  // a check box, its text on its right
    compteur,       // a box holding a whole number, with arrows to change it (a spin box)
};

struct controle_fenetre {
    std::string_view nom;
    genre_controle genre;
    std::string_view texte;  // "&" before the access letter
    // Its place in the window's inner area and its size, at 96 dots per inch; a width of 0:
    // as wide as its text (largeur_etiquette_vide while empty).
    int gauche;
    int haut;
    int largeur;
    int hauteur;
    int rang_tabulation;  // its place in the tab order, from 0; -1: takes no focus

    // The access letter, as the text writes it after "&"; none: '\0'.
    constexpr char touche_acces() const {
        const std::size_t esperluette = texte.find('&');
        if (esperluette == std::string_view::npos || esperluette + 1 == texte.size()) return '\0';
        return texte[esperluette + 1];
    }
};

// In tab order, then the controls that take no focus.
inline constexpr controle_fenetre controles_fenetre[] = {
    {"PCX5", genre_controle::bouton, "&Choisir le fichier PCX5", 8, 8, 161, 33, 0},
    {"IGN_Rando", genre_controle::bouton, "&Déterminer le fichier IGN Rando", 8, 48, 161, 33, 1},
    {"Exporter", genre_controle::bouton, "&Exporter le fichier IGN Rando", 8, 88, 161, 33, 2},
    {"choix_IGN", genre_controle::champ, "", 176, 56, 585, 21, 3},
    {"choix_PCX5", genre_controle::champ, "", 176, 16, 585, 21, 4},
    {"quitter", genre_controle::bouton, "&Quitter", 552, 88, 57, 33, 5},
    {"aide", genre_controle::bouton, "&Aide", 712, 88, 49, 33, 6},
    // The options' row, below the three rows of the nine (options_fenetre.h).
    {"altitudes", genre_controle::case_a_cocher, "&Garder les altitudes", 8, 130, 161, 17, 7},
    {"alleger", genre_controle::case_a_cocher, "A&lléger à", 176, 130, 73, 17, 8},
    {"points", genre_controle::compteur, "", 252, 128, 73, 21, 9},
    {"termine", genre_controle::etiquette, "", 176, 104, 0, 13, -1},
    {"Pelvora", genre_controle::lien, "Pelvora", 624, 104, 0, 13, -1},
    {"points_texte", genre_controle::etiquette, "points", 331, 132, 0, 13, -1},
};

inline constexpr int nombre_controles = static_cast<int>(std::size(controles_fenetre));

// The width of a label sized to its text while its text is empty.
inline constexpr int largeur_etiquette_vide = 3;

// The place of the control named `nom` in the table.
consteval int index_controle(std::string_view nom) {
    for (int k = 0; k < nombre_controles; ++k)
        if (controles_fenetre[k].nom == nom) return k;
    throw "aucun contrôle de ce nom";  // not a constant: the build stops here
}

consteval const controle_fenetre& controle_nomme(std::string_view nom) {
    return controles_fenetre[index_controle(nom)];
}

// The controls' extent in the inner area: the right edge of the edit fields and of "aide",
// the bottom edge of the options' row. A smaller inner area scrolls.
consteval int largeur_controles() {
    int droite = 0;
    for (const controle_fenetre& controle : controles_fenetre)
        if (controle.gauche + controle.largeur > droite)
            droite = controle.gauche + controle.largeur;
    return droite;
}
consteval int hauteur_controles() {
    int bas = 0;
    for (const controle_fenetre& controle : controles_fenetre)
        if (controle.haut + controle.hauteur > bas) bas = controle.haut + controle.hauteur;
    return bas;
}

// An access letter as the keyboard takes it, whatever its case.
constexpr char lettre_majuscule(char lettre) {
    return lettre >= 'a' && lettre <= 'z' ? static_cast<char>(lettre - 'a' + 'A') : lettre;
}

// What both windows rely on: the controls that take the focus come first, ranked as they
// come; no two access letters alike, in either case.
consteval bool table_bien_rangee() {
    bool sans_focus = false;
    for (int k = 0; k < nombre_controles; ++k) {
        const int rang = controles_fenetre[k].rang_tabulation;
        if (rang == -1)
            sans_focus = true;
        else if (sans_focus || rang != k)
            return false;
        const char lettre = controles_fenetre[k].touche_acces();
        for (int autre = 0; autre < k; ++autre)
            if (lettre != '\0' && lettre_majuscule(lettre) ==
                                      lettre_majuscule(controles_fenetre[autre].touche_acces()))
                return false;
    }
    return true;
}
static_assert(table_bien_rangee());

}  // namespace trelvix
