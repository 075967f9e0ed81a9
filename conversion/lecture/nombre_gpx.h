#pragma once

#include <optional>
#include <string_view>

namespace trelvix {

// A coordinate's number as GPX files write it: blanks around it, an optional sign, digits with
// an optional point (at least one digit), then an optional exponent ("e" or "E", an optional
// sign, digits) as some programs write one (-9.0E-4). No infinity, NaN or hexadecimal; too
// large a number is none, one too small to tell from zero is zero.
std::optional<double> nombre_gpx(std::string_view texte);

}  // namespace trelvix
