#pragma once

#include <string>

namespace trelvix {

// The application title, made from the executable's path by the rule both windows share
// (regle_titre.h), with "\" between folders and Windows' lower case. The caption of the
// program's message boxes.
std::wstring titre_application();

}  // namespace trelvix
