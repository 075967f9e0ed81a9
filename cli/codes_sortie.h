#pragma once

namespace trelvix::cli {

// The program's exit codes.
inline constexpr int code_reussite = 0;
inline constexpr int code_echec = 1;  // a conversion failed
inline constexpr int code_usage = 2;  // the command line is wrong

}  // namespace trelvix::cli
