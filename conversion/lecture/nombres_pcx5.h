#pragma once

#include <optional>
#include <string_view>

namespace trelvix {

// Numbers as track files write them. None of these depends on the locale.

// The value of `texte` when it is digits, optionally followed by a point and digits.
std::optional<double> valeur_decimale(std::string_view texte);

// True when `texte` is digits with optional decimals, as valeur_decimale reads, and its
// value is at most `limite`; cheaper than working the value out.
bool decimale_au_plus(std::string_view texte, unsigned limite);

// Degrees and minutes packed together ("3003.731": 30 degrees, 3.731 minutes): the
// minutes are the two digits before the point with the decimals, the degrees what stands
// before them (none is 0). Nothing when the text is not of that form or the minutes reach 60.
std::optional<double> degres_minutes_colles(std::string_view texte);

// Degrees, minutes and seconds packed together ("300343.86"): seconds as the minutes above,
// then two digits of minutes, then the degrees. Nothing when either reaches 60.
std::optional<double> degres_minutes_secondes_colles(std::string_view texte);

// Writes `valeur` (positive, below 1024) with 7 decimals at `sortie`, as
// std::to_chars(fixed, 7) does, rounding the exact value to the nearest; returns the end.
// Room for 48 bytes is needed.
char* ecrire_sept_decimales(double valeur, char* sortie);

// A real number with an optional sign and exponent ("+0.000000e+00", "-1.419270e-05").
std::optional<double> valeur_reelle(std::string_view texte);

}  // namespace trelvix
