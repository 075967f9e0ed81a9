#pragma once

#include <optional>
#include <string_view>

namespace trelvix {

// The marks a layout allows in front of a coordinate's number.
enum class marques_admises {
    lettre,                  // the coordinate's letter only: "N" or "S", "E" or "W"
    signe_ou_aucune,         // "+", "-" or nothing
    signe_lettre_ou_aucune,  // a sign, the coordinate's letter or nothing
};

// A coordinate's number and whether it lies south or west.
struct coordonnee {
    std::string_view chiffres;
    bool negative = false;
};

// A coordinate's two letters: the positive one, then the negative one.
struct lettres_coordonnee {
    char positive = 0;
    char negative = 0;
};
inline constexpr lettres_coordonnee lettres_latitude{'N', 'S'};
inline constexpr lettres_coordonnee lettres_longitude{'E', 'W'};

// Splits the mark off a word, as `admises` allows.
inline std::optional<coordonnee> separer_marque(std::string_view mot, marques_admises admises,
                                                lettres_coordonnee lettres = {}) {
    if (mot.empty()) return std::nullopt;
    char c = mot[0];
    bool signes = admises != marques_admises::lettre;
    if (signes && (c == '+' || c == '-')) return coordonnee{mot.substr(1), c == '-'};
    if (admises != marques_admises::signe_ou_aucune &&
        (c == lettres.positive || c == lettres.negative))
        return coordonnee{mot.substr(1), c == lettres.negative};
    if (signes) return coordonnee{mot, false};
    return std::nullopt;
}

}  // namespace trelvix
