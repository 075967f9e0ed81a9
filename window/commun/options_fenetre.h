#pragma once

#include <cstddef>
#include <string_view>

namespace trelvix {

// What the window's options' row asks of a conversion (controles_fenetre.h): "Garder les
// altitudes", the itinéraire of `trelvix-cli --altitudes`; "Alléger à N points", the one of
// `trelvix-cli --points N`. Both off at each start: nothing is remembered.
struct options_fenetre {
    bool altitudes = false;
    std::size_t points = 0;  // the steps the thinning keeps; 0: no thinning

    bool operator==(const options_fenetre&) const = default;
};

// The spin box's range and its value at start.
inline constexpr int points_au_moins = 1;
inline constexpr int points_au_plus = 1'000'000;
inline constexpr int points_au_depart = 500;

// The options as the row shows them: the count only when "Alléger à" is checked, kept within
// the spin box's range.
options_fenetre options_montrees(bool altitudes, bool alleger, int points);

// The count a spin box holding the text `texte` stands for, as it is once the person leaves
// it: a number within the range as it stands, a number beyond it at the nearest end, anything
// else (nothing, a sign, letters) the count it had before, `avant`.
int points_du_texte(std::string_view texte, int avant);

}  // namespace trelvix
