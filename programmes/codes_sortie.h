#pragma once

namespace trelvix {

// The exit codes of both programs, trelvix-cli and the window's trelvix.
inline constexpr int code_reussite = 0;
inline constexpr int code_echec = 1;  // a conversion failed, or a text could not be written
inline constexpr int code_usage = 2;  // the command line is wrong

}  // namespace trelvix
