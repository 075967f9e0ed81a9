#pragma once

#include <string>

namespace trelvix {

// The application title, from the executable's name: the part after the last "\", cut
// before its first ".", every character after the first in lower case. The caption of the
// program's message boxes.
std::wstring titre_application();

}  // namespace trelvix
