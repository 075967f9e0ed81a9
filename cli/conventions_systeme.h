#pragma once

#include <string_view>

namespace trelvix::cli {

// What the command line does after the ways of the system it runs on: how paths are cut,
// how help is asked for, and the lines of the help that say so.
struct conventions_cli {
    // The characters that end a folder's part of a path, and the one put between a folder
    // and a name.
    std::string_view separateurs;
    char separateur;
    // Whether "/?" asks for the help, as it does of Windows programs.
    bool aide_par_barre_question;
    // The help's line for its own options, and what it says after the exit codes.
    std::string_view ligne_aide;
    std::string_view fin_aide;
};

// This system's (posix/conventions_systeme.cpp or windows/conventions_systeme.cpp).
extern const conventions_cli conventions_systeme;

}  // namespace trelvix::cli
