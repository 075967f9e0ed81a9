#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace trelvix {

// The arguments without the options Qt takes for itself (-platform xcb, -display :1, -style=X,
// -reverse ..., also written with two dashes), as Qt will take them out once the application
// is made: what is left is the program's own, read before anything needs a display. Nothing is
// taken out after "--".
std::vector<std::string_view> sans_options_qt(std::span<const std::string_view> arguments);

}  // namespace trelvix
